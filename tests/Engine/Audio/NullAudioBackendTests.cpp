/*
 * Tests the backend that keeps time without making sound. A voice is started from a clip plus
 * optional loop, start time, delay and gain, and moves only when the test calls Advance, so
 * results don't depend on the real clock. Most checks count steps of 1/30 s until a voice reports
 * that it has stopped, then compare that with the clip's length.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "Engine/Audio/NullAudioBackend.h"

namespace engine {
namespace {

// 1/30 has no exact binary form, so sums of it drift a little; moving positions are therefore
// compared with a tolerance.
constexpr double Frame = 1.0 / 30.0;

std::shared_ptr<const AudioClip> SilentClip(double seconds, int frequency, int channels = 1) {
  auto frames = static_cast<std::size_t>(std::llround(seconds * frequency));
  // Samples are interleaved, so the buffer holds frames times channels. One second of stereo at
  // 22050 Hz is 44100 samples, yet still lasts one second.
  return std::make_shared<AudioClip>("silence", frequency, channels,
                                     std::vector<std::int16_t>(frames * static_cast<std::size_t>(channels)));
}

// Frames of 1/30 s after which the voice no longer plays.
int FramesUntilStopped(NullAudioBackend& backend, AudioVoiceId voice, int limit = 10000) {
  int frames = 0;
  // A voice that never ends leaves through the limit, so a wrong result fails the comparison
  // instead of hanging.
  while (backend.IsPlaying(voice) && frames < limit) {
    backend.Advance(Frame);
    ++frames;
  }
  return frames;
}

struct OneShotCase {
  double seconds;
  int frequency;
  int channels;
  int frames;  // first frame count at which the whole clip has played
};

TEST(NullAudioBackendTests, OneShotPlaysUntilItsLengthHasPassed) {
  const OneShotCase cases[] = {
      {1.0, 44100, 1, 30}, {1.0, 22050, 2, 30},       {0.5, 48000, 2, 15},
      {2.0, 11025, 1, 60}, {0.12, 44100, 1, 4},  // 3.6 frames: still playing after three
      {0.1, 44100, 1, 3},  {1.0 / 30.0, 44100, 1, 1},
  };
  for (const auto& c : cases) {
    NullAudioBackend backend;
    AudioVoiceId voice = backend.Start({SilentClip(c.seconds, c.frequency, c.channels)});
    EXPECT_TRUE(backend.IsPlaying(voice));
    EXPECT_EQ(FramesUntilStopped(backend, voice), c.frames) << c.seconds << " s at " << c.frequency << " Hz";
    // A voice that has run out is dropped without a call to Stop.
    EXPECT_EQ(backend.VoiceCount(), 0);
  }
}

TEST(NullAudioBackendTests, LoopPlaysUntilStoppedAndItsPositionWraps) {
  NullAudioBackend backend;
  AudioVoiceId voice = backend.Start({SilentClip(1.0, 44100), true});
  for (int frame = 0; frame < 100; ++frame) backend.Advance(Frame);
  EXPECT_TRUE(backend.IsPlaying(voice));
  // 100 frames are three whole passes of 30 and ten frames of the fourth.
  EXPECT_NEAR(backend.Position(voice), 10.0 / 30.0, 1e-6);
  backend.Stop(voice);
  EXPECT_FALSE(backend.IsPlaying(voice));
}

TEST(NullAudioBackendTests, DelayedVoicePlaysAfterItsDelay) {
  NullAudioBackend backend;
  AudioVoiceStart start{SilentClip(1.0, 44100)};
  start.delay = 0.5;
  AudioVoiceId voice = backend.Start(start);
  for (int frame = 0; frame < 15; ++frame) {
    EXPECT_TRUE(backend.IsPlaying(voice)) << "frame " << frame;
    // Exact equality is right here, because the position doesn't move at all during the delay.
    EXPECT_EQ(backend.Position(voice), 0.0) << "frame " << frame;
    backend.Advance(Frame);
  }
  backend.Advance(Frame);
  EXPECT_NEAR(backend.Position(voice), 1.0 / 30.0, 1e-6);
  // 15 frames of delay, 30 of clip.
  EXPECT_EQ(FramesUntilStopped(backend, voice), 29);
}

TEST(NullAudioBackendTests, StartTimeSkipsIntoTheClip) {
  NullAudioBackend backend;
  AudioVoiceStart start{SilentClip(1.0, 44100)};
  start.startTime = 0.5;
  AudioVoiceId voice = backend.Start(start);
  EXPECT_NEAR(backend.Position(voice), 0.5, 1e-9);
  // Starting at 0.5 s leaves half the clip, so 15 frames instead of 30.
  EXPECT_EQ(FramesUntilStopped(backend, voice), 15);
}

TEST(NullAudioBackendTests, PausedTimeDoesNotCount) {
  NullAudioBackend backend;
  AudioVoiceId voice = backend.Start({SilentClip(1.0, 44100)});
  backend.SetPaused(true);
  // Twice the clip's length passes while paused, yet all 30 frames are still to play afterwards.
  for (int frame = 0; frame < 60; ++frame) backend.Advance(Frame);
  EXPECT_TRUE(backend.IsPlaying(voice));
  backend.SetPaused(false);
  EXPECT_EQ(FramesUntilStopped(backend, voice), 30);
}

TEST(NullAudioBackendTests, VoicesAreIndependentAndKeepTheirGain) {
  NullAudioBackend backend;
  AudioVoiceId shortVoice = backend.Start({SilentClip(0.2, 44100)});
  // The last value is the starting gain, which SetGain then replaces.
  AudioVoiceId longVoice = backend.Start({SilentClip(1.0, 44100), false, 0.0, 0.0, 0.25f});
  EXPECT_NE(shortVoice, longVoice);
  backend.SetGain(longVoice, 0.5f);
  EXPECT_EQ(FramesUntilStopped(backend, shortVoice), 6);
  EXPECT_TRUE(backend.IsPlaying(longVoice));
  EXPECT_EQ(backend.Gain(longVoice), 0.5f);
  backend.Stop(shortVoice);  // already over: ignored
  // The long voice has already advanced through the six frames of the short one, so 24 of its 30
  // are left.
  EXPECT_EQ(FramesUntilStopped(backend, longVoice), 24);
}

TEST(NullAudioBackendTests, EmptyClipIsOverAtOnce) {
  NullAudioBackend backend;
  AudioVoiceId voice = backend.Start({SilentClip(0.0, 44100)});
  // A clip without samples is accepted and gets an id, but its voice is over before the first
  // Advance. A null clip is refused with an exception.
  EXPECT_FALSE(backend.IsPlaying(voice));
  EXPECT_THROW(backend.Start({nullptr}), std::invalid_argument);
}

}  // namespace
}  // namespace engine
