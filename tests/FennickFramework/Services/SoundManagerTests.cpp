/*
 * Checks the framework's sound player: its limit on simultaneous effects, its handling of music,
 * the stored volumes and the rule that one player survives. The fixture captures the log and uses
 * a temporary data folder, and Place creates a player with known clips. Tests move time on with
 * StepSeconds and compare it with the clip lengths, so those lengths carry the meaning of many
 * checks.
 */
#include <gtest/gtest.h>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Platform/PlatformSettings.h"
#include "Engine/Platform/PlayerPrefs.h"
#include "FennickFramework/Sound/SoundManager.h"
#include "tests/Support/TempFolder.h"

namespace fennick {
namespace {

// Builds a silent clip, since the sample vector is zero-filled. Its size sets the length: 2
// seconds at 8000 samples a second gives 16000 samples.
std::shared_ptr<engine::AudioClip> Clip(const std::string& name, float seconds) {
  const int rate = 8000;
  return std::make_shared<engine::AudioClip>(name, rate, 1,
                                             std::vector<std::int16_t>(static_cast<std::size_t>(rate * seconds)));
}

struct SoundPlayer : ::testing::Test {
  testsupport::TempFolder folder;
  engine::LogCapture log;
  engine::Runtime runtime;

  SoundPlayer() { engine::PlatformSettings::Current().dataFolder = folder.Path(); }

  /// A sound player as a scene places one: its clip lists set before it wakes.
  SoundManager* Place() {
    SoundManager* sound = nullptr;
    runtime.Instantiate([&](engine::Transform*) {
      auto* object = engine::GameObject::Create("SoundManager");
      sound = object->AddComponent<SoundManager>();
      // The name bgm_title appears twice with different lengths, so that the length of the chosen
      // clip tells which entry was found.
      sound->BGMList = {Clip("bgm_title", 2.0f), Clip("bgm_town", 2.0f), Clip("bgm_title", 9.0f)};
      sound->SEList = {Clip("se_coin", 1.0f)};
      return object;
    });
    return sound;
  }
};

TEST_F(SoundPlayer, ElevenEffectsInOneFrameTenPlayTheEleventhIsDropped) {
  SoundManager* sound = Place();
  // No time passes between the calls, so no channel can finish and be reused before the eleventh.
  for (int i = 0; i < 11; ++i) sound->PlaySE("se_coin");
  EXPECT_EQ(sound->PlayingSECount(), 10);
  EXPECT_EQ(sound->SEChannelCount(), 10);
  EXPECT_EQ(log.CountText("SE AudioSource is full"), 1);
  // Outlasts the one-second effect, so the ten channels are free again. The next effect takes one
  // of them and the channel count stays at 10.
  runtime.StepSeconds(1.2);
  sound->PlaySE("se_coin");
  EXPECT_EQ(sound->PlayingSECount(), 1) << "a channel that finished is used again";
  EXPECT_EQ(sound->SEChannelCount(), 10);
}

TEST_F(SoundPlayer, TheMusicAlreadyAssignedIsNotRestartedUntilItIsStopped) {
  SoundManager* sound = Place();
  sound->PlayBGM("bgm_title", false);
  EXPECT_EQ(log.CountText("PlayBGM name=bgm_title"), 1);
  EXPECT_EQ(sound->CurrentBGM()->Length(), 2.0f) << "the first clip of a name wins";
  runtime.StepSeconds(2.5);
  EXPECT_FALSE(sound->IsBGMPlaying());
  // An ended clip is still the assigned one, and the player compares assignments rather than
  // playback. StopBGM clears the assignment, which is why the same name starts again after it.
  sound->PlayBGM("bgm_title", false);
  EXPECT_FALSE(sound->IsBGMPlaying()) << "the same clip is left alone, even when it has ended";
  sound->StopBGM();
  EXPECT_EQ(sound->CurrentBGM(), nullptr);
  sound->PlayBGM("bgm_title");
  EXPECT_TRUE(sound->IsBGMPlaying());
  sound->PlayBGM("bgm_town");
  EXPECT_EQ(sound->CurrentBGM()->Name(), "bgm_town");
}

TEST_F(SoundPlayer, UnknownNamesAreLoggedAndIgnored) {
  SoundManager* sound = Place();
  sound->PlaySE("se_missing");
  sound->PlayBGM("bgm_missing");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "se_missing not found"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "bgm not found bgm_missing"));
  EXPECT_EQ(sound->PlayingSECount(), 0);
  EXPECT_EQ(sound->CurrentBGM(), nullptr);
}

TEST_F(SoundPlayer, TheStoredVolumesSetTheMixersDecibelParameters) {
  // The preference has to be stored before Place, because the mixer is read right afterwards
  // without a step.
  engine::PlayerPrefs::SetFloat("RecordType_BGMVolume", -6.5f);
  SoundManager* sound = Place();
  EXPECT_EQ(sound->audioMixer->GetFloat("BGMVolume"), -6.5f);
  EXPECT_EQ(sound->audioMixer->GetFloat("SEVolume"), -20.0f) << "the default when nothing is stored";
}

TEST_F(SoundPlayer, ASecondSoundPlayerRemovesItselfAndTheFirstStays) {
  // No player has been placed yet, so this call itself brings the first one into being.
  SoundManager* first = SoundManager::Instance();
  SoundManager* second = Place();
  runtime.Step();
  EXPECT_EQ(SoundManager::Instance(), first);
  EXPECT_EQ(runtime.FindObjectsOfType<SoundManager>().size(), 1u);
  (void)second;
}

TEST_F(SoundPlayer, ASecondPlayerHandsTheClipsItBroughtToTheFirstWhichKeepsItsOwn) {
  SoundManager* first = Place();
  runtime.Instantiate([&](engine::Transform*) {
    auto* object = engine::GameObject::Create("SoundManager");
    auto* second = object->AddComponent<SoundManager>();
    // bgm_town is already held with 2 seconds; the 7 seconds here would show up if the newcomer's
    // clip replaced it.
    second->BGMList = {Clip("bgm_town", 7.0f), Clip("bgm_game", 3.0f)};
    second->SEList = {Clip("se_put_koma", 0.5f)};
    return object;
  });
  runtime.Step();
  first->PlayBGM("bgm_town");
  EXPECT_EQ(first->CurrentBGM()->Length(), 2.0f) << "a name already held keeps its clip";
  first->PlayBGM("bgm_game");
  EXPECT_EQ(first->CurrentBGM()->Name(), "bgm_game");
  first->PlaySE("se_put_koma");
  EXPECT_EQ(first->PlayingSECount(), 1);
  // Three entries from Place, including the repeated bgm_title, plus bgm_game make 4; bgm_town is
  // not added again.
  EXPECT_EQ(first->BGMList.size(), 4u) << "nothing is added twice";
}

}  // namespace
}  // namespace fennick
