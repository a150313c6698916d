/*
 * Plays clips through an audio source in a real runtime and counts frames instead of listening.
 * Each step moves engine time on by 1/30 s, so clip lengths, delays and seeks turn into exact
 * frame counts. The fixture puts a recording backend into the audio system before it creates the
 * source, so tests can see both the live voices and the gain each one was last given. The last
 * test builds its own runtimes to show that sound state doesn't pass from one to the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "Engine/Audio/AudioListener.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Audio/NullAudioBackend.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Resources/Resources.h"

namespace engine {
namespace {

std::shared_ptr<AudioClip> Silence(double seconds, int frequency = 44100) {
  // Rounding keeps the length exact where the product falls just beside a whole number; 0.12 s at
  // 44100 Hz is 5292 samples, all zero.
  auto frames = static_cast<std::size_t>(std::llround(seconds * frequency));
  return std::make_shared<AudioClip>("silence", frequency, 1, std::vector<std::int16_t>(frames));
}

// The null backend's timing, plus a record of the gain each voice was last given.
class RecordingBackend final : public AudioBackend {
 public:
  std::string_view Name() const override { return "recording"; }
  AudioVoiceId Start(const AudioVoiceStart& start) override {
    AudioVoiceId voice = _inner.Start(start);
    // The first gain arrives with the start request and not through SetGain, so it has to be
    // recorded here too.
    gains[voice] = start.gain;
    return voice;
  }
  void Stop(AudioVoiceId voice) override { _inner.Stop(voice); }
  void SetGain(AudioVoiceId voice, float gain) override {
    _inner.SetGain(voice, gain);
    gains[voice] = gain;
  }
  bool IsPlaying(AudioVoiceId voice) const override { return _inner.IsPlaying(voice); }
  double Position(AudioVoiceId voice) const override { return _inner.Position(voice); }
  void SetPaused(bool paused) override { _inner.SetPaused(paused); }
  void Advance(double seconds) override { _inner.Advance(seconds); }
  int VoiceCount() const { return _inner.VoiceCount(); }

  // Entries stay after a voice ends, so the size counts voices ever started, while VoiceCount asks
  // the inner backend for the live ones.
  std::map<AudioVoiceId, float> gains;

 private:
  NullAudioBackend _inner;
};

class AudioSourceTests : public ::testing::Test {
 protected:
  AudioSourceTests() {
    auto recording = std::make_unique<RecordingBackend>();
    // The raw pointer is taken before the move hands ownership to the audio system. It stays
    // usable only while the system keeps this backend.
    backend = recording.get();
    runtime.GetService<AudioSystem>().SetBackend(std::move(recording));
    source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
  }

  // Frames stepped until the source stops playing.
  int FramesUntilSilent(int limit = 10000) {
    int frames = 0;
    // The limit keeps a source that never ends, such as a looping one, from hanging the test; the
    // count returned is then the limit itself.
    while (source->IsPlaying() && frames < limit) {
      runtime.Step();
      ++frames;
    }
    return frames;
  }

  Runtime runtime;
  RecordingBackend* backend = nullptr;
  AudioSource* source = nullptr;
};

TEST_F(AudioSourceTests, OneShotPlaysUntilItsClipLengthHasPassed) {
  struct Case {
    double seconds;
    int frequency;
    int frames;
  };
  // The expected count is the length times 30, rounded up: 0.12 s is 3.6 frames, so the source is
  // still playing after three and over after four. The sample rate makes no difference.
  const Case cases[] = {{1.0, 44100, 30}, {0.5, 22050, 15}, {2.0, 44100, 60}, {0.1, 44100, 3}, {0.12, 44100, 4}};
  for (const Case& c : cases) {
    source->SetClip(Silence(c.seconds, c.frequency));
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(FramesUntilSilent(), c.frames) << c.seconds << " s";
  }
}

TEST_F(AudioSourceTests, LoopPlaysUntilStopped) {
  source->SetClip(Silence(0.5));
  source->SetLoop(true);
  source->Play();
  runtime.StepFrames(300);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_NEAR(source->Time(), 0.0f, 1e-4f);  // 300 frames = ten seconds = twenty whole loops
  runtime.StepFrames(5);
  EXPECT_NEAR(source->Time(), 5.0f / 30.0f, 1e-4f);
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(source->Time(), 0.0f);
  EXPECT_EQ(backend->VoiceCount(), 0);
}

TEST_F(AudioSourceTests, PlayDelayedStartsAfterTheDelay) {
  source->SetClip(Silence(1.0));
  source->PlayDelayed(0.5f);
  for (int frame = 0; frame < 15; ++frame) {
    EXPECT_TRUE(source->IsPlaying()) << "frame " << frame;  // waiting counts as playing
    EXPECT_EQ(source->Time(), 0.0f) << "frame " << frame;
    runtime.Step();
  }
  // The first fifteen steps used up the 0.5 s delay, so this sixteenth one is the first to move
  // the playhead. One of the clip's 30 frames is then gone, which leaves 29.
  runtime.Step();
  EXPECT_NEAR(source->Time(), 1.0f / 30.0f, 1e-4f);
  EXPECT_EQ(FramesUntilSilent(), 29);
}

TEST_F(AudioSourceTests, PlayAgainRestartsFromTheBeginning) {
  source->SetClip(Silence(1.0));
  source->Play();
  runtime.StepFrames(20);
  source->Play();
  // A full 30 frames, not the 10 left of the first run. The empty voice count afterwards shows
  // that the replaced voice didn't linger.
  EXPECT_EQ(FramesUntilSilent(), 30);
  EXPECT_EQ(backend->VoiceCount(), 0);
}

TEST_F(AudioSourceTests, TimeSetsTheStartAndSeeks) {
  source->SetClip(Silence(1.0));
  // A time set while nothing plays is kept as the start position of the next Play. Three frames
  // from 0.5 s lead to 0.6 s.
  source->SetTime(0.5f);
  EXPECT_EQ(source->Time(), 0.5f);
  source->Play();
  runtime.StepFrames(3);
  EXPECT_NEAR(source->Time(), 0.6f, 1e-4f);
  source->SetTime(0.9f);
  // From 0.9 s only 0.1 s of the clip is left, which is three frames.
  EXPECT_EQ(FramesUntilSilent(), 3);
  source->SetTime(5.0f);  // past the end: clamped to the length
  EXPECT_EQ(source->Time(), 1.0f);

  // Seeking a clip that waits out its delay keeps the wait.
  source->Stop();
  // The 0.2 s delay is six frames. Three pass before the seek and two after it, so one is still to
  // come, and Time reads 0 until the wait is over.
  source->PlayDelayed(0.2f);
  runtime.StepFrames(3);
  source->SetTime(0.5f);
  runtime.StepFrames(2);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(source->Time(), 0.0f);
  EXPECT_EQ(FramesUntilSilent(), 16);  // one more frame of delay, then half the clip
}

TEST_F(AudioSourceTests, LoopCanBeTurnedOffWhilePlaying) {
  source->SetClip(Silence(1.0));
  source->SetLoop(true);
  source->Play();
  runtime.StepFrames(40);
  source->SetLoop(false);
  EXPECT_TRUE(source->IsPlaying());
  // 40 frames are one whole pass and ten frames of the second, so the current pass still has 20 to
  // run before it ends.
  EXPECT_EQ(FramesUntilSilent(), 20);
}

TEST_F(AudioSourceTests, OneShotsOverlapAndStopStopsThemAll) {
  source->SetClip(Silence(1.0));
  source->SetLoop(true);
  source->Play();
  source->PlayOneShot(Silence(0.2));
  source->PlayOneShot(Silence(0.4));
  EXPECT_EQ(backend->VoiceCount(), 3);
  // Six frames are 0.2 s, so the shorter one-shot has ended, while the loop and the 0.4 s one-shot
  // go on.
  runtime.StepFrames(6);
  EXPECT_EQ(backend->VoiceCount(), 2);
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(backend->VoiceCount(), 0);

  source->PlayOneShot(Silence(0.1));
  EXPECT_EQ(FramesUntilSilent(), 3);  // a one-shot alone counts as playing
}

TEST_F(AudioSourceTests, GainIsVolumeTimesMixerGroupTimesListener) {
  auto mixer = AudioMixer::Create();
  auto se = mixer->AddGroup("SE");
  mixer->ExposeVolume("SEVolume", *se);
  mixer->SetFloat("SEVolume", -20.0f);
  source->SetOutputAudioMixerGroup(se);
  source->SetVolume(0.5f);
  source->SetClip(Silence(5.0));
  source->Play();
  ASSERT_EQ(backend->gains.size(), 1u);
  // Only one voice has been started, so the first entry in the map is the source's own.
  AudioVoiceId voice = backend->gains.begin()->first;
  // Volume 0.5 times group gain 0.1 (-20 dB), with the listener still at 1.
  EXPECT_NEAR(backend->gains[voice], 0.05f, 1e-6f);

  // A volume slider moved during a frame is heard by the end of that frame.
  mixer->SetFloat("SEVolume", -80.0f);
  runtime.Step();
  EXPECT_EQ(backend->gains[voice], 0.0f);
  mixer->SetFloat("SEVolume", 0.0f);
  AudioListener::SetVolume(0.5f);
  // No step runs in between: setting the listener volume pushes new gains at once, and they pick
  // up the mixer change made just before. 0.5 times 1 times 0.5 is 0.25.
  EXPECT_NEAR(backend->gains[voice], 0.25f, 1e-6f);
  source->SetVolume(3.0f);
  EXPECT_EQ(source->Volume(), 1.0f);
}

TEST_F(AudioSourceTests, DisablingOrDestroyingStopsTheSound) {
  source->SetClip(Silence(1.0));
  source->SetLoop(true);
  source->Play();
  source->SetEnabled(false);
  EXPECT_FALSE(source->IsPlaying());

  // The capture has to exist before the call whose warning it is meant to catch.
  LogCapture log;
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Can not play a disabled audio source"));

  source->SetEnabled(true);
  source->Play();
  source->PlayOneShot(Silence(1.0));
  Object::Destroy(&source->GetGameObject());
  runtime.Step();
  EXPECT_EQ(backend->VoiceCount(), 0);
}

TEST_F(AudioSourceTests, ListenerPauseHoldsEveryVoice) {
  source->SetClip(Silence(1.0));
  source->Play();
  runtime.StepFrames(10);
  AudioListener::SetPause(true);
  // 100 frames would outlast the clip several times over, so the 20 frames left afterwards prove
  // that paused time used up none of it.
  runtime.StepFrames(100);
  EXPECT_TRUE(source->IsPlaying());
  AudioListener::SetPause(false);
  EXPECT_EQ(FramesUntilSilent(), 20);
}

TEST_F(AudioSourceTests, PlayOnAwakeStartsTheClip) {
  auto* object = GameObject::Create("Jukebox");
  // The object is inactive while the clip and the flag are set, so that activation finds both in
  // place and can start the sound.
  object->SetActive(false);
  auto* jukebox = object->AddComponent<AudioSource>();
  jukebox->SetClip(Silence(1.0));
  jukebox->SetPlayOnAwake(true);
  EXPECT_FALSE(jukebox->IsPlaying());
  object->SetActive(true);
  EXPECT_TRUE(jukebox->IsPlaying());
}

TEST(AudioSystemTests, EachRuntimeHasItsOwnSoundAndClipLoader) {
  {
    // This runtime is destroyed with its loop still playing. The one built next must come up with
    // the default backend and full listener volume regardless.
    Runtime first;
    auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->SetClip(Silence(1.0));
    source->SetLoop(true);
    source->Play();
    first.StepFrames(3);
    EXPECT_TRUE(source->IsPlaying());
  }
  Runtime second;
  auto& audio = second.GetService<AudioSystem>();
  EXPECT_EQ(audio.Backend().Name(), "null");
  EXPECT_EQ(audio.ListenerVolume(), 1.0f);
  auto clip = Resources::Load<AudioClip>("Sounds/se_put_koma");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->Name(), "se_put_koma");
  EXPECT_EQ(Resources::Load<AudioClip>("Sounds/none_such"), nullptr);
}

}  // namespace
}  // namespace engine
