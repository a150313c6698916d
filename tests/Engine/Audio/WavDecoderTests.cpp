/*
 * Checks DecodeWav against small WAV files put together in memory. WavBuilder appends chunks in
 * call order and Bytes() wraps them in a RIFF header, so a test decides which chunks exist, in
 * what order and with what claimed size. The bytes then go to DecodeWav, and the tests compare the
 * returned clip's layout and 16-bit samples, or expect std::invalid_argument when the input can't
 * be decoded.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "Engine/Audio/WavDecoder.h"

namespace engine::audio {
namespace {

// Builds a RIFF/WAVE file from a fmt description and raw data, with optional extra chunks.
class WavBuilder {
 public:
  // Derives the byte rate and the block size from the other arguments: 22050 Hz, 2 channels and 16
  // bits give 88200 bytes per second and 4 bytes per frame. The values aren't checked, which is
  // what lets tests describe impossible formats.
  WavBuilder& Format(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits) {
    std::vector<std::uint8_t> fmt;
    Put16(fmt, tag);
    Put16(fmt, channels);
    Put32(fmt, rate);
    Put32(fmt, rate * channels * bits / 8);
    Put16(fmt, static_cast<std::uint16_t>(channels * bits / 8));
    Put16(fmt, bits);
    return Chunk("fmt ", fmt);
  }
  // A claimedSize of zero or more goes into the size field in place of the real one, while the
  // body is written unchanged. The tag needs at least four characters, because exactly four are
  // copied.
  WavBuilder& Chunk(const char* tag, const std::vector<std::uint8_t>& body, std::int64_t claimedSize = -1) {
    _chunks.insert(_chunks.end(), tag, tag + 4);
    Put32(_chunks, claimedSize < 0 ? static_cast<std::uint32_t>(body.size()) : static_cast<std::uint32_t>(claimedSize));
    _chunks.insert(_chunks.end(), body.begin(), body.end());
    // RIFF chunks start on even offsets. The pad byte isn't counted in the size field: a 3-byte
    // body says 3 but takes up 4.
    if (body.size() % 2 == 1) _chunks.push_back(0);
    return *this;
  }
  std::vector<std::byte> Bytes() const {
    std::vector<std::uint8_t> file{'R', 'I', 'F', 'F'};
    // The RIFF size counts the 4-byte WAVE tag and the chunks, but not the 8 bytes of "RIFF" and
    // the size itself.
    Put32(file, static_cast<std::uint32_t>(4 + _chunks.size()));
    file.insert(file.end(), {'W', 'A', 'V', 'E'});
    file.insert(file.end(), _chunks.begin(), _chunks.end());
    std::vector<std::byte> bytes(file.size());
    std::memcpy(bytes.data(), file.data(), file.size());
    return bytes;
  }
  static void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
  }
  static void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    // Shifting gives little-endian output, as RIFF requires, whatever the byte order of the host.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
  }

 private:
  std::vector<std::uint8_t> _chunks;
};

std::vector<std::uint8_t> Samples16(std::initializer_list<std::int16_t> values) {
  std::vector<std::uint8_t> out;
  for (std::int16_t v : values) WavBuilder::Put16(out, static_cast<std::uint16_t>(v));
  return out;
}

TEST(WavDecoderTests, ReadsStereo16BitPastOtherChunks) {
  auto bytes = WavBuilder()
                   .Chunk("LIST", {1, 2, 3})  // odd-sized: padded
                   .Format(1, 2, 22050, 16)
                   .Chunk("data", Samples16({100, -100, 32767, -32768, 0, 5}))
                   .Bytes();
  AudioClip clip = DecodeWav(bytes, "pair");
  EXPECT_EQ(clip.Name(), "pair");
  EXPECT_EQ(clip.Channels(), 2);
  EXPECT_EQ(clip.Frequency(), 22050);
  // Samples() counts per channel: six stored values over two channels make three.
  EXPECT_EQ(clip.Samples(), 3);
  EXPECT_FLOAT_EQ(clip.Length(), 3.0f / 22050.0f);
  std::vector<std::int16_t> expected{100, -100, 32767, -32768, 0, 5};
  EXPECT_EQ(std::vector<std::int16_t>(clip.Data().begin(), clip.Data().end()), expected);
}

TEST(WavDecoderTests, ConvertsOtherSampleFormatsTo16Bit) {
  auto eightBit = WavBuilder().Format(1, 1, 8000, 8).Chunk("data", {0, 128, 255}).Bytes();
  AudioClip a = DecodeWav(eightBit, "a");
  // 8-bit WAV samples are unsigned with silence at 128, so the result is (v - 128) * 256: 0 gives
  // -32768, and 255 gives 127 * 256 = 32512.
  EXPECT_EQ(a.Data()[0], -32768);
  EXPECT_EQ(a.Data()[1], 0);
  EXPECT_EQ(a.Data()[2], 32512);

  std::vector<std::uint8_t> floats;
  for (float f : {0.5f, -1.0f, 2.0f}) {
    std::uint32_t raw;
    std::memcpy(&raw, &f, 4);
    WavBuilder::Put32(floats, raw);
  }
  AudioClip b = DecodeWav(WavBuilder().Format(3, 1, 44100, 32).Chunk("data", floats).Bytes(), "b");
  EXPECT_EQ(b.Data()[0], 16384);
  EXPECT_EQ(b.Data()[1], -32768);
  EXPECT_EQ(b.Data()[2], 32767);  // clamped, not wrapped

  // The three bytes form the little-endian value 0x123400, whose upper 16 bits are kept.
  AudioClip c = DecodeWav(WavBuilder().Format(1, 1, 44100, 24).Chunk("data", {0x00, 0x34, 0x12}).Bytes(), "c");
  EXPECT_EQ(c.Data()[0], 0x1234);
}

TEST(WavDecoderTests, ToleratesADataSizeLargerThanTheFile) {
  // The header claims 1000000 bytes but only four follow, so the decoder has to stop at the end of
  // the file.
  auto bytes = WavBuilder().Format(1, 1, 44100, 16).Chunk("data", Samples16({1, 2}), 1000000).Bytes();
  EXPECT_EQ(DecodeWav(bytes, "streamed").Samples(), 2);
}

TEST(WavDecoderTests, RejectsWhatItCannotRead) {
  const std::vector<std::vector<std::byte>> bad{
      {},
      WavBuilder().Chunk("data", Samples16({1})).Bytes(),                          // no fmt
      WavBuilder().Format(1, 1, 44100, 16).Bytes(),                                // no data
      WavBuilder().Format(2, 1, 44100, 4).Chunk("data", {1, 2}).Bytes(),           // ADPCM
      WavBuilder().Format(1, 1, 44100, 12).Chunk("data", {1, 2}).Bytes(),          // odd size
      WavBuilder().Format(1, 0, 44100, 16).Chunk("data", Samples16({1})).Bytes(),  // no channels
      WavBuilder().Chunk("fmt ", {1, 0}).Chunk("data", Samples16({1})).Bytes(),    // short fmt
  };
  for (std::size_t i = 0; i < bad.size(); ++i) {
    EXPECT_THROW(DecodeWav(bad[i], "bad"), std::invalid_argument) << "case " << i;
  }
  // The explicit length keeps the zero bytes; without it the string would end at the first one,
  // after five characters.
  auto text = std::string("RIFF\x04\0\0\0TEXT", 12);
  std::vector<std::byte> notWave(text.size());
  std::memcpy(notWave.data(), text.data(), text.size());
  EXPECT_THROW(DecodeWav(notWave, "text"), std::invalid_argument);
}

}  // namespace
}  // namespace engine::audio
