/*
 * Keeps two buttons and the sound player's volume in step with the sound switch held by the game
 * manager. TurnOff and TurnOn change the switch first and then call UpdateSound, which reads it
 * back and sets buttons and volume from it. Hiding affects the buttons alone, not the volume.
 */
#include "MineSweeper/Screens/SoundToggle.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "MineSweeper/MineSweeperGameManager.h"
#include "MineSweeper/Sound/MinePuzzleSoundManager.h"

namespace minesweeper {

void SoundToggle::Awake() {
  if (_soundOnButton) _soundOnButton->OnClick().Add([this] { TurnOff(); });
  if (_soundOffButton) _soundOffButton->OnClick().Add([this] { TurnOn(); });
  UpdateSound();
}

void SoundToggle::UpdateSound() {
  const MineSweeperGameManager* manager = MineSweeperGameManager::Instance();
  // With no manager the sound counts as on.
  const bool on = !manager || manager->IsSoundOn();
  if (_soundOnButton) _soundOnButton->GetGameObject().SetActive(!_hidden && on);
  if (_soundOffButton) _soundOffButton->GetGameObject().SetActive(!_hidden && !on);
  if (MinePuzzleSoundManager* sound = MinePuzzleSoundManager::Instance()) sound->ApplySoundSwitch();
}

void SoundToggle::SetHidden(bool hidden) {
  _hidden = hidden;
  UpdateSound();
}

void SoundToggle::TurnOff() {
  if (MinePuzzleSoundManager* sound = MinePuzzleSoundManager::Instance()) sound->DisableSound();
  if (MineSweeperGameManager* manager = MineSweeperGameManager::Instance()) manager->SetSoundOn(false);
  UpdateSound();
}

void SoundToggle::TurnOn() {
  MinePuzzleSoundManager* sound = MinePuzzleSoundManager::Instance();
  if (sound) sound->MakeClickSound();
  if (sound) sound->EnableSound();
  if (MineSweeperGameManager* manager = MineSweeperGameManager::Instance()) manager->SetSoundOn(true);
  // Plays at volume 1, set by EnableSound above; the player stops its source before each sound, so
  // the clicks do not overlap.
  if (sound) sound->MakeClickSound();
  UpdateSound();
}

}  // namespace minesweeper
