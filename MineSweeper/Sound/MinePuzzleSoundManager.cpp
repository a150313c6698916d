/*
 * Plays the Minesweeper effects through a single audio source that follows the sound switch. Awake
 * makes the first instance the singleton, creates the source and loads the clips; the Make methods
 * then hand a clip to Play. The switch sets the volume to 1 or 0, so with the sound off a clip is
 * still started, only silently. The source and the clips may be missing, so they are tested before
 * use.
 */
#include "MineSweeper/Sound/MinePuzzleSoundManager.h"

#include <typeinfo>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioListener.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Resources/Resources.h"
#include "FennickFramework/Sound/SoundManager.h"
#include "MineSweeper/MineSweeperGameManager.h"

namespace minesweeper {

namespace {

// A missing clip is logged and returned as null; Play then skips it, and the game runs on without
// that sound.
std::shared_ptr<engine::AudioClip> LoadMineClip(const char* name) {
  auto clip = engine::Resources::Load<engine::AudioClip>(std::string("Sounds/") + name);
  if (!clip) engine::Debug::LogWarning(std::string("Minesweeper: no sound Sounds/") + name);
  return clip;
}

}  // namespace

void MinePuzzleSoundManager::Awake() {
  auto& slot = engine::Runtime::Current().GetSingletonSlot(typeid(MinePuzzleSoundManager));
  // A second instance destroys its own game object and returns before it has a source or clips, so
  // the first one stays in the slot.
  if (slot.instance && slot.instance.Get() != this) {
    engine::Object::Destroy(&GetGameObject());
    return;
  }
  slot.instance = this;
  // Only a root object is marked to survive scene loads; one with a parent is left to share the
  // parent's lifetime.
  if (!GetTransform().Parent()) engine::Object::DontDestroyOnLoad(&GetGameObject());
  // The sound system teaches the resources to read clips.
  engine::AudioSystem::Current();
  if (!FindObjectOfType<engine::AudioListener>()) GetGameObject().AddComponent<engine::AudioListener>();
  _mySources = GetGameObject().AddComponent<engine::AudioSource>();
  if (auto* shared = FindObjectOfType<fennick::SoundManager>()) {
    _mySources->SetOutputAudioMixerGroup(shared->audioMixerSeGroup);
  }
  _clickSound = LoadMineClip(ClickClip);
  _bingoSound = LoadMineClip(BingoClip);
  _gameClearSound = LoadMineClip(GameClearClip);
  _gameOverSound = LoadMineClip(GameOverClip);
  // Needs the source created above. It sets the starting volume, so a switch already turned off
  // holds from the first sound.
  ApplySoundSwitch();
}

void MinePuzzleSoundManager::EnableSound() {
  if (_mySources) _mySources->SetVolume(1);
}

void MinePuzzleSoundManager::DisableSound() {
  if (_mySources) _mySources->SetVolume(0);
}

void MinePuzzleSoundManager::ApplySoundSwitch() {
  const MineSweeperGameManager* manager = MineSweeperGameManager::Instance();
  if (!manager || manager->IsSoundOn()) {
    EnableSound();
  } else {
    DisableSound();
  }
}

void MinePuzzleSoundManager::MakeClickSound() {
  Play(_clickSound, ClickClip);
}

void MinePuzzleSoundManager::MakeBingoSound() {
  Play(_bingoSound, BingoClip);
}

void MinePuzzleSoundManager::MakeGameClearSound() {
  Play(_gameClearSound, GameClearClip);
}

void MinePuzzleSoundManager::MakeGameOverSound() {
  Play(_gameOverSound, GameOverClip);
}

void MinePuzzleSoundManager::MakeSound(MineSound sound) {
  switch (sound) {
    case MineSound::Click:
      MakeClickSound();
      return;
    case MineSound::Bingo:
      MakeBingoSound();
      return;
    case MineSound::GameClear:
      MakeGameClearSound();
      return;
    case MineSound::GameOver:
      MakeGameOverSound();
      return;
  }
}

void MinePuzzleSoundManager::StopSound() {
  if (_mySources) _mySources->Stop();
}

void MinePuzzleSoundManager::StopBGM() {
  if (auto* shared = engine::Object::FindObjectOfType<fennick::SoundManager>()) shared->StopBGM();
}

bool MinePuzzleSoundManager::IsPlaying() const {
  return _mySources && _mySources->IsPlaying();
}

float MinePuzzleSoundManager::Volume() const {
  return _mySources ? _mySources->Volume() : 0.0f;
}

void MinePuzzleSoundManager::Play(const std::shared_ptr<engine::AudioClip>& clip, const char* name) {
  // Recorded before the checks, so the name tells what was last asked for even when nothing could
  // be played.
  _lastClipName = name;
  if (!_mySources || !clip) return;
  // One source means one sound at a time: a game-clear sound requested during a click cuts the
  // click off.
  _mySources->Stop();
  _mySources->SetClip(clip);
  _mySources->Play();
}

}  // namespace minesweeper
