// Runs against SDL's "dummy" sound driver (set for every test program), which consumes sound
// at real speed without a device; only engine-time behaviour is checked here.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <memory>
#include <vector>

#include "Engine/Audio/SdlMixerBackend.h"

namespace engine {
namespace {

std::shared_ptr<const AudioClip> Tone(double seconds, int frequency, int channels) {
  auto frames = static_cast<std::size_t>(std::llround(seconds * frequency));
  std::vector<std::int16_t> samples;
  for (std::size_t i = 0; i < frames; ++i) {
    // A 440 Hz sine with a peak of 8000, the same in each channel. The level test relies on that
    // peak, since the expected output is simply 8000 times the gain.
    auto value =
        static_cast<std::int16_t>(8000.0 * std::sin(2.0 * 3.14159265 * 440.0 * static_cast<double>(i) / frequency));
    for (int c = 0; c < channels; ++c) samples.push_back(value);
  }
  return std::make_shared<AudioClip>("tone", frequency, channels, std::move(samples));
}

class SdlMixerBackendTests : public ::testing::Test {
 protected:
  void SetUp() override {
    backend = SdlMixerBackend::TryOpen();
    // Skipping in SetUp keeps the test body from running, which is why the tests use backend
    // without a null check.
    if (!backend) GTEST_SKIP() << "no SDL sound driver here";
  }
  std::unique_ptr<SdlMixerBackend> backend;
};

TEST_F(SdlMixerBackendTests, LoopingVoicesOfAnyFormatPlayUntilStopped) {
  std::vector<AudioVoiceId> voices;
  // The clips differ in rate and channel count. They loop because the driver consumes sound in
  // real time and could otherwise finish one before it is checked.
  for (const auto& clip : {Tone(0.5, 22050, 1), Tone(0.5, 44100, 2), Tone(0.5, 48000, 1)}) {
    voices.push_back(backend->Start({clip, true}));
  }
  for (AudioVoiceId voice : voices) EXPECT_TRUE(backend->IsPlaying(voice));
  backend->Advance(1.0 / 30.0);
  for (AudioVoiceId voice : voices) {
    EXPECT_TRUE(backend->IsPlaying(voice));
    backend->Stop(voice);
    EXPECT_FALSE(backend->IsPlaying(voice));
  }
}

TEST_F(SdlMixerBackendTests, DelayIsCountedInEngineTime) {
  AudioVoiceStart start{Tone(2.0, 44100, 1), true};
  start.delay = 0.5;
  AudioVoiceId voice = backend->Start(start);
  // Stops one frame short of the 15 that make up the delay, where rounding can't matter. The two
  // steps after the loop then carry the voice clearly past the end of the delay.
  for (int frame = 0; frame < 14; ++frame) {
    backend->Advance(1.0 / 30.0);
    EXPECT_TRUE(backend->IsPlaying(voice));
    EXPECT_EQ(backend->Position(voice), 0.0);
  }
  backend->Advance(1.0 / 30.0);
  backend->Advance(1.0 / 30.0);
  EXPECT_TRUE(backend->IsPlaying(voice));
  EXPECT_GT(backend->Position(voice), 0.0);
  backend->Stop(voice);
  EXPECT_FALSE(backend->IsPlaying(voice));
}

TEST_F(SdlMixerBackendTests, ManyVoicesAtOnceGrowTheChannelPool) {
  auto clip = Tone(1.0, 44100, 1);
  std::vector<AudioVoiceId> voices;
  voices.reserve(40);
  // SDL_mixer starts out with 8 channels, so 40 voices at once fit only if more are allocated.
  for (int i = 0; i < 40; ++i) voices.push_back(backend->Start({clip, true, 0.0, 0.0, 0.1f}));
  for (AudioVoiceId voice : voices) EXPECT_TRUE(backend->IsPlaying(voice));
}

TEST_F(SdlMixerBackendTests, AStoppedVoiceDoesNotTouchTheVoiceThatReusesItsChannel) {
  auto clip = Tone(1.0, 44100, 1);
  AudioVoiceId first = backend->Start({clip, true});
  backend->Stop(first);
  AudioVoiceId second = backend->Start({clip, true});
  // The id is stale by now. If the second voice took over the freed channel, stopping by channel
  // alone would silence it.
  backend->Stop(first);
  EXPECT_TRUE(backend->IsPlaying(second));
  EXPECT_FALSE(backend->IsPlaying(first));
}

// What the device was given, read from SDL_mixer's post-mix hook on the device thread.
struct OutputProbe {
  std::atomic<int> buffers{0};
  std::atomic<int> peak{0};

  // Static, so that it fits SDL_mixer's plain C callback; the probe comes back through the user
  // data pointer.
  static void Listen(void* data, Uint8* stream, int length) {
    auto& probe = *static_cast<OutputProbe*>(data);
    auto* samples = reinterpret_cast<Sint16*>(stream);
    int peak = 0;
    // The length is in bytes and each sample takes two. Widening to int first lets abs handle
    // -32768.
    for (int i = 0; i < length / 2; ++i) peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    // The peak is stored before the count goes up, so a reader that sees the new count also sees a
    // peak at least that recent.
    probe.peak.store(peak);
    probe.buffers.fetch_add(1);
  }
  // The peak of a buffer mixed wholly after this call (the one in flight may predate it).
  int NextPeak() {
    int start = buffers.load();
    // Waits for three more buffers, polling every 5 ms. It gives up after about five seconds, so a
    // stalled device can't hang the test, and then returns the last peak seen.
    for (int waited = 0; buffers.load() < start + 3 && waited < 5000; waited += 5) SDL_Delay(5);
    return peak.load();
  }
};

TEST_F(SdlMixerBackendTests, LevelsWellBelowSdlMixersVolumeStepsReachTheDevice) {
  OutputProbe probe;
  // The hook keeps a pointer to a local object, so it must be removed before this test returns.
  // The checks in between use EXPECT, which doesn't leave the function early.
  Mix_SetPostMix(OutputProbe::Listen, &probe);
  AudioVoiceId voice = backend->Start({Tone(1.0, 44100, 2), true, 0.0, 0.0, 0.25f});
  EXPECT_NEAR(probe.NextPeak(), 2000, 100);
  backend->SetGain(voice, 1.0f);
  EXPECT_NEAR(probe.NextPeak(), 8000, 250);
  // -60 dB: SDL_mixer's 128 volume steps would make this silent.
  backend->SetGain(voice, 0.001f);
  // 8000 times 0.001 is 8. The smallest non-zero volume step, 1/128, would already give about 62.
  EXPECT_NEAR(probe.NextPeak(), 8, 2);
  backend->Stop(voice);
  EXPECT_EQ(probe.NextPeak(), 0);
  Mix_SetPostMix(nullptr, nullptr);
}

}  // namespace
}  // namespace engine
