/*
 * Builds the whole WAV file in memory, a 44-byte header followed by the samples, then writes it
 * out in one go. The Put helpers append to one byte buffer, so the order of the calls is the
 * layout of the file.
 */
#include "Tools/sound-synth/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace soundsynth {
namespace {

// Lowest byte first, as WAV requires, whatever the machine's own byte order: 16 becomes 10 00 00
// 00 in hex.
void PutU32(std::vector<char>& out, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

void PutU16(std::vector<char>& out, std::uint16_t value) {
  out.push_back(static_cast<char>(value & 0xFFu));
  out.push_back(static_cast<char>(value >> 8));
}

void PutTag(std::vector<char>& out, const char* tag) {
  out.insert(out.end(), tag, tag + 4);
}

}  // namespace

void WriteWav(const std::filesystem::path& path, const Signal& signal) {
  auto dataBytes = static_cast<std::uint32_t>(signal.Size() * 2);
  auto rate = static_cast<std::uint32_t>(signal.SampleRate());
  std::vector<char> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // The RIFF size leaves out its own tag and size field: the 44 header bytes less 8 gives 36.
  PutU32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  PutU32(out, 16);
  PutU16(out, 1);  // PCM
  PutU16(out, 1);  // mono
  PutU32(out, rate);
  // Bytes per second, at two bytes a sample: 44100 Hz gives 88200.
  PutU32(out, rate * 2);
  PutU16(out, 2);
  PutU16(out, 16);
  PutTag(out, "data");
  PutU32(out, dataBytes);
  for (float sample : signal.Samples()) {
    // Clamping first keeps the result within 16 bits; 1 becomes 32767 and -1 becomes -32767.
    auto value = static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
    PutU16(out, static_cast<std::uint16_t>(value));
  }
  // Write beside the target and rename, so an interrupted build never leaves half a file.
  std::filesystem::path temporary = path;
  // Appends to the full name, so "door.wav" is written as "door.wav.part" in the same folder and
  // the rename stays on one file system.
  temporary += ".part";
  {
    // The inner block closes the stream before the rename below.
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    if (!file) throw std::runtime_error("cannot write " + temporary.string());
  }
  std::filesystem::rename(temporary, path);
}

}  // namespace soundsynth
