/*
 * Turns a WAV file in memory into interleaved 16-bit samples. DecodeWav walks the chunks,
 * ReadFormat checks the layout, and ReadSample converts single samples by that layout. ReadSample
 * relies on ReadFormat having refused other encodings and sizes, so a new format has to be added
 * to both. The small byte readers check no bounds; their callers must make sure the bytes exist.
 */
#include "Engine/Audio/WavDecoder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <vector>

namespace engine::audio {
namespace {

constexpr std::uint16_t FormatPcm = 1;
constexpr std::uint16_t FormatFloat = 3;
constexpr std::uint16_t FormatExtensible = 0xFFFE;

struct Format {
  std::uint16_t tag = 0;
  int channels = 0;
  int frequency = 0;
  int bitsPerSample = 0;
  int blockAlign = 0;
};

// Builds the value low byte first, whatever the machine's own byte order or alignment: 44 AC 00 00
// reads as 44100.
std::uint32_t ReadU32(std::span<const std::byte> bytes, std::size_t at) {
  return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
         static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

std::uint16_t ReadU16(std::span<const std::byte> bytes, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned>(bytes[at]) | static_cast<unsigned>(bytes[at + 1]) << 8);
}

bool HasTag(std::span<const std::byte> bytes, std::size_t at, const char* tag) {
  return std::memcmp(bytes.data() + at, tag, 4) == 0;
}

Format ReadFormat(std::span<const std::byte> chunk) {
  if (chunk.size() < 16) throw std::invalid_argument("WAV fmt chunk is too short");
  Format format;
  format.tag = ReadU16(chunk, 0);
  format.channels = ReadU16(chunk, 2);
  format.frequency = static_cast<int>(ReadU32(chunk, 4));
  format.blockAlign = ReadU16(chunk, 12);
  format.bitsPerSample = ReadU16(chunk, 14);
  if (format.tag == FormatExtensible) {
    // The tag read below takes bytes 24 and 25, hence the minimum of 26.
    if (chunk.size() < 26) throw std::invalid_argument("WAV extensible fmt chunk is too short");
    // The first two bytes of the sub-format GUID carry the plain format tag.
    format.tag = ReadU16(chunk, 24);
  }
  if (format.tag != FormatPcm && format.tag != FormatFloat) {
    throw std::invalid_argument("WAV encoding " + std::to_string(format.tag) + " is not PCM or float");
  }
  // A rate of 2^31 or more has turned negative in the cast to int and is refused here as well.
  if (format.channels <= 0 || format.frequency <= 0) {
    throw std::invalid_argument("WAV fmt chunk has no channels or no sample rate");
  }
  bool pcmBits = format.tag == FormatPcm && (format.bitsPerSample == 8 || format.bitsPerSample == 16 ||
                                             format.bitsPerSample == 24 || format.bitsPerSample == 32);
  bool floatBits = format.tag == FormatFloat && format.bitsPerSample == 32;
  if (!pcmBits && !floatBits) {
    throw std::invalid_argument("WAV sample size of " + std::to_string(format.bitsPerSample) +
                                " bits is not supported");
  }
  int bytesPerFrame = format.bitsPerSample / 8 * format.channels;
  // 16-bit stereo needs 16 / 8 * 2 = 4 bytes per frame. Raising a smaller value keeps frames from
  // overlapping and spares DecodeWav a division by zero; a larger one stands, and the extra bytes
  // are skipped as padding.
  if (format.blockAlign < bytesPerFrame) format.blockAlign = bytesPerFrame;
  return format;
}

std::int16_t ToInt16(double value) {
  // 1.0 scales to 32768, one more than the type holds, and is clamped to 32767; -1.0 fits exactly
  // as -32768.
  return static_cast<std::int16_t>(std::clamp(std::lround(value * 32768.0), -32768L, 32767L));
}

std::int16_t ReadSample(std::span<const std::byte> data, std::size_t at, const Format& format) {
  switch (format.bitsPerSample) {
    case 8:
      // 8-bit samples are unsigned with silence at 128, so 0 becomes -32768, 128 becomes 0 and 255
      // becomes 32512.
      return static_cast<std::int16_t>((static_cast<int>(data[at]) - 128) * 256);
    case 16:
      return static_cast<std::int16_t>(ReadU16(data, at));
    case 24: {
      std::uint32_t raw = static_cast<std::uint32_t>(data[at]) | static_cast<std::uint32_t>(data[at + 1]) << 8 |
                          static_cast<std::uint32_t>(data[at + 2]) << 16;
      // Keeps the upper 16 bits and drops the rest without rounding: 0x123456 becomes 0x1234.
      return static_cast<std::int16_t>(raw >> 8);
    }
    default: {
      std::uint32_t raw = ReadU32(data, at);
      if (format.tag == FormatPcm) return static_cast<std::int16_t>(raw >> 16);
      float value;
      std::memcpy(&value, &raw, sizeof value);
      // NaN and infinity have no usable integer value and become silence.
      return std::isfinite(value) ? ToInt16(value) : std::int16_t{0};
    }
  }
}

}  // namespace

AudioClip DecodeWav(std::span<const std::byte> bytes, std::string name) {
  if (bytes.size() < 12 || !HasTag(bytes, 0, "RIFF") || !HasTag(bytes, 8, "WAVE")) {
    throw std::invalid_argument("not a RIFF/WAVE file");
  }
  std::optional<Format> format;
  std::span<const std::byte> data;
  bool haveData = false;
  std::size_t at = 12;
  // A chunk header takes 8 bytes; fewer than that at the end of the file are ignored.
  while (at + 8 <= bytes.size()) {
    // The next chunk is found from this stated size: with a header at 12 and a size of 5, the body
    // starts at 20 and the next header is at 26, after one padding byte.
    std::size_t size = ReadU32(bytes, at + 4);
    std::size_t body = at + 8;
    // Writers that stream often leave the data size too large; read what is there.
    std::size_t available = std::min(size, bytes.size() - body);
    if (HasTag(bytes, at, "fmt ")) {
      format = ReadFormat(bytes.subspan(body, available));
    } else if (HasTag(bytes, at, "data")) {
      data = bytes.subspan(body, available);
      haveData = true;
      // Samples found before the format are kept while the walk goes on looking for it; once both
      // are known, later chunks are not read.
      if (format) break;
    }
    // Chunks are padded to an even size.
    at = body + size + (size & 1U);
  }
  if (!format) throw std::invalid_argument("WAV file has no fmt chunk");
  if (!haveData) throw std::invalid_argument("WAV file has no data chunk");

  // Only whole frames are decoded: 10 bytes at 4 per frame give 2 frames, and the last 2 bytes are
  // dropped.
  std::size_t frames = data.size() / static_cast<std::size_t>(format->blockAlign);
  std::size_t bytesPerSample = static_cast<std::size_t>(format->bitsPerSample / 8);
  std::vector<std::int16_t> samples;
  samples.reserve(frames * static_cast<std::size_t>(format->channels));
  for (std::size_t frame = 0; frame < frames; ++frame) {
    std::size_t frameStart = frame * static_cast<std::size_t>(format->blockAlign);
    for (int channel = 0; channel < format->channels; ++channel) {
      samples.push_back(ReadSample(data, frameStart + static_cast<std::size_t>(channel) * bytesPerSample, *format));
    }
  }
  return AudioClip(std::move(name), format->frequency, format->channels, std::move(samples));
}

}  // namespace engine::audio
