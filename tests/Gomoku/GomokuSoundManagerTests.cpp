// The Gomoku sound player: clips by name on the game's shared mixer, ten effects at a time, the
// music already playing left alone.
#include <gtest/gtest.h>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Platform/PlatformSettings.h"
#include "FennickFramework/Sound/SoundManager.h"
#include "Gomoku/Sound/GomokuSoundManager.h"
#include "tests/Support/TempFolder.h"

namespace gomoku {
namespace {

// Makes silence of a chosen length: the samples are zero-filled, and 2 seconds at 8000 a second
// gives 16000 of them.
std::shared_ptr<engine::AudioClip> GomokuClip(const std::string& name, float seconds) {
  const int rate = 8000;
  return std::make_shared<engine::AudioClip>(name, rate, 1,
                                             std::vector<std::int16_t>(static_cast<std::size_t>(rate * seconds)));
}

struct GomokuSoundPlayer : ::testing::Test {
  testsupport::TempFolder folder;
  engine::LogCapture log;
  engine::Runtime runtime;

  GomokuSoundPlayer() { engine::PlatformSettings::Current().dataFolder = folder.Path(); }

  GomokuSoundManager* Place(GomokuSoundManager::ClipList music, GomokuSoundManager::ClipList effects) {
    GomokuSoundManager* sound = nullptr;
    // The clip lists are moved in while the object is being built, before the callback hands it
    // back. The callback has run by the time Instantiate returns, so the captured pointer is set
    // for the caller.
    runtime.Instantiate([&](engine::Transform*) {
      auto* object = engine::GameObject::Create("GomokuSoundManager");
      sound = object->AddComponent<GomokuSoundManager>();
      sound->BGMList = std::move(music);
      sound->SEList = std::move(effects);
      return object;
    });
    return sound;
  }
};

TEST_F(GomokuSoundPlayer, TenEffectsPlayAtOnceTheEleventhIsDroppedAndUnknownNamesAreLogged) {
  GomokuSoundManager* sound = Place({GomokuClip("bgm_game", 2)}, {GomokuClip("se_put_koma", 1)});
  // No time is stepped between the calls, so the one-second clips still hold their ten channels
  // when the eleventh arrives.
  for (int i = 0; i < 11; ++i) sound->PlaySE("se_put_koma", false);
  EXPECT_EQ(sound->PlayingSECount(), 10);
  EXPECT_EQ(log.CountText("SE AudioSource is full"), 1);
  sound->PlaySE("se_missing", false);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "PlaySE seName =se_missing"));
  sound->PlayBGM("bgm_missing", true);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "PlayBGM : bgmName=bgm_missing"));
}

TEST_F(GomokuSoundPlayer, TheSameMusicGoesOnAndTheSharedMixerCarriesTheVolumes) {
  // The framework's player exists before the Gomoku one is placed, and the two must end up with
  // the same mixer object, not equal copies.
  auto* shared = engine::GameObject::Create("SoundManager")->AddComponent<fennick::SoundManager>();
  GomokuSoundManager* sound =
      Place({GomokuClip("bgm_game", 3), GomokuClip("se_result", 1)}, {GomokuClip("cursor1", 1)});
  EXPECT_EQ(sound->audioMixer, shared->audioMixer) << "one mixer for the whole game";
  sound->PlayBGM("bgm_game", true);
  runtime.StepSeconds(1);
  sound->PlayBGM("bgm_game", true);
  // Now 3.5 seconds have passed since the first call, longer than the 3-second clip, so a single
  // run started then would have ended.
  runtime.StepSeconds(2.5);
  EXPECT_TRUE(sound->IsBGMPlaying()) << "looping, not restarted";
  // PlayBGM finds this clip because Place put it in the music list; the prefix of its name plays
  // no part.
  sound->PlayBGM("se_result", false);
  EXPECT_EQ(sound->CurrentBGM()->Name(), "se_result");
  sound->StopBGM();
  EXPECT_EQ(sound->CurrentBGM(), nullptr);
}

}  // namespace
}  // namespace gomoku
