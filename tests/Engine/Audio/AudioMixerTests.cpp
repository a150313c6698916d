/*
 * Checks the decibel conversions and the volume tree of a mixer. The conversion tests work on
 * plain numbers, while the mixer tests share a fixture that builds two groups and exposes their
 * volumes under parameter names. Levels go in as decibels, through a parameter or straight on a
 * group, and come out as a linear gain that includes the gains of the parent groups. The remaining
 * tests pin down refused names, rejected arguments and how long a group handle keeps its mixer
 * alive.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/Decibels.h"

namespace engine {
namespace {

struct DecibelCase {
  float decibels;
  float gain;
};

TEST(DecibelsTests, MapToAmplitudeGain) {
  const DecibelCase cases[] = {
      {0.0f, 1.0f},   {-20.0f, 0.1f},       {-40.0f, 0.01f}, {-60.0f, 0.001f}, {-6.0206f, 0.5f}, {6.0206f, 2.0f},
      {20.0f, 10.0f}, {-79.9f, 1.0116e-4f}, {-80.0f, 0.0f},  {-80.01f, 0.0f},  {-144.0f, 0.0f},  {-INFINITY, 0.0f},
  };
  for (const auto& c : cases) {
    float gain = audio::DecibelsToGain(c.decibels);
    // Silence is a hard zero, so it is compared exactly: -79.9 dB still gives about 1.01e-4, but
    // -80 dB gives 0 and not 1e-4.
    if (c.gain == 0.0f) {
      EXPECT_EQ(gain, 0.0f) << c.decibels << " dB";
    } else {
      // The tolerance scales with the expected gain, because one wide enough for 10.0 would accept
      // almost anything near 0.0001.
      EXPECT_NEAR(gain, c.gain, c.gain * 1e-3f) << c.decibels << " dB";
    }
  }
}

TEST(DecibelsTests, GainToDecibelsInvertsAndSilenceIsMinus80) {
  // All samples lie above the floor. Below it the round trip loses the level: -144 dB becomes gain
  // 0, which reads back as -80.
  for (float decibels : {-70.0f, -40.0f, -20.0f, -3.0f, 0.0f, 12.0f}) {
    EXPECT_NEAR(audio::GainToDecibels(audio::DecibelsToGain(decibels)), decibels, 1e-3f);
  }
  EXPECT_EQ(audio::GainToDecibels(0.0f), -80.0f);
  EXPECT_EQ(audio::GainToDecibels(1e-9f), -80.0f);
}

class AudioMixerTests : public ::testing::Test {
 protected:
  void SetUp() override {
    mixer = AudioMixer::Create("GameMixer");
    bgm = mixer->AddGroup("BGM");
    se = mixer->AddGroup("SE");
    mixer->ExposeVolume("BGMVolume", *bgm);
    mixer->ExposeVolume("SEVolume", *se);
  }
  std::shared_ptr<AudioMixer> mixer;
  std::shared_ptr<AudioMixerGroup> bgm;
  std::shared_ptr<AudioMixerGroup> se;
};

TEST_F(AudioMixerTests, ExposedParametersReadBackAndDriveTheirGroupGain) {
  ASSERT_TRUE(mixer->SetFloat("BGMVolume", -20.0f));
  ASSERT_TRUE(mixer->SetFloat("SEVolume", -60.0f));
  float value = 123.0f;
  ASSERT_TRUE(mixer->GetFloat("BGMVolume", value));
  EXPECT_FLOAT_EQ(value, -20.0f);
  EXPECT_EQ(mixer->GetFloat("SEVolume"), -60.0f);
  EXPECT_NEAR(bgm->EffectiveGain(), 0.1f, 1e-6f);
  EXPECT_NEAR(se->EffectiveGain(), 0.001f, 1e-7f);

  ASSERT_TRUE(mixer->SetFloat("BGMVolume", -80.0f));
  EXPECT_EQ(bgm->EffectiveGain(), 0.0f);
}

TEST_F(AudioMixerTests, UnknownParameterIsRefusedAndLeavesTheOutValue) {
  EXPECT_FALSE(mixer->SetFloat("MasterVolume", -10.0f));
  // The 7 is a marker that shows whether a failed lookup wrote to the out value.
  float value = 7.0f;
  EXPECT_FALSE(mixer->GetFloat("MasterVolume", value));
  EXPECT_EQ(value, 7.0f);
  // Parameter names are case-sensitive, so this spelling misses "BGMVolume".
  EXPECT_EQ(mixer->GetFloat("bgmvolume"), std::nullopt);
}

TEST_F(AudioMixerTests, LevelsAreClampedToTheMixerRange) {
  mixer->SetFloat("BGMVolume", -200.0f);
  EXPECT_EQ(mixer->GetFloat("BGMVolume"), -80.0f);
  mixer->SetFloat("BGMVolume", 60.0f);
  EXPECT_EQ(mixer->GetFloat("BGMVolume"), 20.0f);
  // NaN compares false with both limits, so clamping can't bring it into range and it is rejected
  // instead.
  EXPECT_THROW(mixer->SetFloat("BGMVolume", NAN), std::invalid_argument);
}

TEST_F(AudioMixerTests, ParentVolumesMultiply) {
  auto voices = mixer->AddGroup("Voices", se.get());
  mixer->Master()->SetVolumeDecibels(-20.0f);
  mixer->SetFloat("SEVolume", -20.0f);
  voices->SetVolumeDecibels(-6.0206f);
  // Master 0.1 times SE 0.1 times Voices 0.5 gives 0.005.
  EXPECT_NEAR(voices->EffectiveGain(), 0.005f, 1e-5f);
  EXPECT_EQ(voices->Path(), "Master/SE/Voices");
  EXPECT_EQ(mixer->FindGroup("Master/SE/Voices"), voices);
  // The two matches are SE itself and Voices, whose path runs through SE.
  EXPECT_EQ(mixer->FindMatchingGroups("SE").size(), 2u);
}

TEST_F(AudioMixerTests, MisuseIsReported) {
  EXPECT_THROW(mixer->AddGroup("BGM"), std::invalid_argument);
  EXPECT_THROW(mixer->AddGroup(""), std::invalid_argument);
  // The name is already taken, even though the group is a different one.
  EXPECT_THROW(mixer->ExposeVolume("BGMVolume", *se), std::invalid_argument);
  auto other = AudioMixer::Create();
  // A group can be exposed, or used as a parent, only in the mixer it came from.
  EXPECT_THROW(other->ExposeVolume("X", *bgm), std::invalid_argument);
  EXPECT_THROW(other->AddGroup("Child", bgm.get()), std::invalid_argument);
}

TEST_F(AudioMixerTests, AGroupHandleKeepsItsMixerAlive) {
  std::weak_ptr<AudioMixer> watch = mixer;
  mixer.reset();
  // Every other strong reference goes first, so that bgm alone decides whether the mixer survives.
  // The weak pointer watches without adding an owner.
  se.reset();
  ASSERT_FALSE(watch.expired());
  EXPECT_EQ(bgm->Mixer().Name(), "GameMixer");
  bgm.reset();
  EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace engine
