// The clips the sound tool writes into the generated assets folder, read back through the
// engine's own loader.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Engine/Audio/AudioClipLoader.h"
#include "Engine/Core/Debug.h"

namespace engine {
namespace {

// Decides the length range a clip must fall in and which edge rule applies: loops must join end to
// start, while effects and jingles must begin and end near zero.
enum class Kind { Effect = 0, Loop = 1, Jingle = 2 };

struct Expected {
  const char* name;
  Kind kind;
};

const Expected Clips[] = {
    {"se_tap_start", Kind::Effect},   {"cursor1", Kind::Effect},          {"cancel2", Kind::Effect},
    {"decision29", Kind::Effect},     {"se_put_koma", Kind::Effect},      {"se_result", Kind::Jingle},
    {"bgm_game", Kind::Loop},         {"bgm_title", Kind::Loop},          {"bgm_result", Kind::Loop},
    {"number-placed", Kind::Effect},  {"number-incorrect", Kind::Effect}, {"erased", Kind::Effect},
    {"hint-placed", Kind::Effect},    {"puzzle-complete", Kind::Jingle},  {"click", Kind::Effect},
    {"bingo", Kind::Effect},          {"game_clear", Kind::Jingle},       {"game_over", Kind::Jingle},
    {"bgm_town", Kind::Loop},         {"bgm_otherworld", Kind::Loop},     {"se_coin", Kind::Effect},
    {"se_warp", Kind::Effect},        {"se_punch", Kind::Effect},         {"se_footstep", Kind::Effect},
    {"se_dragon_roar", Kind::Effect},
};

int Peak(const AudioClip& clip) {
  int peak = 0;
  // Widened before abs, because 32768 doesn't fit into 16 bits.
  for (std::int16_t sample : clip.Data()) peak = std::max(peak, std::abs(static_cast<int>(sample)));
  return peak;
}

int LargestStep(const AudioClip& clip) {
  auto data = clip.Data();
  int largest = 0;
  // The subtraction is done in int, so even a swing from -32768 to 32767 fits. A clip with fewer
  // than two samples gives 0.
  for (std::size_t i = 1; i < data.size(); ++i) largest = std::max(largest, std::abs(data[i] - data[i - 1]));
  return largest;
}

TEST(SoundAssetTests, EveryClipIsAValidAudibleUnclippedWav) {
  for (const Expected& expected : Clips) {
    SCOPED_TRACE(expected.name);
    auto file = std::filesystem::path(LARKMOOR_BUILD_ASSETS) / "Sounds" / (std::string(expected.name) + ".wav");
    // Checked before loading, so that a file that was never generated shows up as that and not as
    // a loader failure.
    ASSERT_TRUE(std::filesystem::is_regular_file(file));
    // The loader gets the path without an extension, relative to the assets folder, and the clip
    // is named after the last part only.
    auto clip = LoadAudioClip(std::string("Sounds/") + expected.name);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), expected.name);
    EXPECT_TRUE(clip->Frequency() == 44100 || clip->Frequency() == 22050);
    EXPECT_TRUE(clip->Channels() == 1 || clip->Channels() == 2);

    int peak = Peak(*clip);
    EXPECT_GT(peak, 32768 / 10) << "near silent";  // louder than -20 dBFS somewhere
    // In whole numbers the limits are 3276 and 32111, and the peak must lie strictly between them.
    EXPECT_LT(peak, 32767 * 98 / 100) << "at full scale: clipped";

    // The ranges overlap, so a two-second clip passes as an effect or as a jingle; the table
    // decides which range counts.
    switch (expected.kind) {
      case Kind::Effect:
        EXPECT_GE(clip->Length(), 0.03f);
        EXPECT_LE(clip->Length(), 3.0f);
        break;
      case Kind::Jingle:
        EXPECT_GE(clip->Length(), 1.0f);
        EXPECT_LE(clip->Length(), 8.0f);
        break;
      case Kind::Loop:
        EXPECT_GE(clip->Length(), 8.0f);
        EXPECT_LE(clip->Length(), 20.0f);
        break;
    }
  }
}

TEST(SoundAssetTests, MusicLoopsJoinWithoutAJump) {
  for (const Expected& expected : Clips) {
    if (expected.kind != Kind::Loop) continue;
    SCOPED_TRACE(expected.name);
    auto clip = LoadAudioClip(std::string("Sounds/") + expected.name);
    ASSERT_NE(clip, nullptr);
    auto data = clip->Data();
    int channels = clip->Channels();
    // From the last frame back to the first should be no bigger a step than the music takes anyway.
    for (int channel = 0; channel < channels; ++channel) {
      // Compares the same channel at both ends. In stereo, channel 0 pairs the first sample with
      // the second to last, and channel 1 pairs the second with the last.
      int wrap = std::abs(data[static_cast<std::size_t>(channel)] -
                          data[data.size() - static_cast<std::size_t>(channels - channel)]);
      // The limit is half the largest step found in the clip: if that is 3000, the jump at the
      // seam may be at most 1500.
      EXPECT_LE(wrap, LargestStep(*clip) / 2);
    }
  }
}

TEST(SoundAssetTests, EffectsStartAndEndQuietly) {
  // A sound that starts or stops mid-wave clicks on every play.
  for (const Expected& expected : Clips) {
    if (expected.kind == Kind::Loop) continue;
    SCOPED_TRACE(expected.name);
    auto clip = LoadAudioClip(std::string("Sounds/") + expected.name);
    ASSERT_NE(clip, nullptr);
    // 64 out of 32768 is about -54 dB. The first and last samples exist only in a clip that isn't
    // empty.
    EXPECT_LE(std::abs(clip->Data().front()), 64);
    EXPECT_LE(std::abs(clip->Data().back()), 64);
  }
}

TEST(SoundAssetTests, MissingClipLogsAndGivesNull) {
  LogCapture log;
  // A missing clip is an ordinary result: the caller gets null and a logged error, not an
  // exception.
  EXPECT_EQ(LoadAudioClip("Sounds/no_such_sound"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "AudioClip not found: Sounds/no_such_sound"));
}

TEST(SoundAssetTests, UnreadableFileLogsAndGivesNull) {
  auto path = std::filesystem::temp_directory_path() / "larkmoor-audio-not-a-wav.wav";
  {
    // The file is closed before the load, since buffered text might not have reached the disk
    // until then.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fputs("this is not a sound", file);
    std::fclose(file);
  }
  LogCapture log;
  // A full path with its extension goes in here, unlike the asset names used above.
  EXPECT_EQ(LoadAudioClip(path), nullptr);
  // Exactly one error, so a failed read isn't also reported as a missing clip.
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace engine
