/*
 * Connects the sliders and toggles to the mixer and the game settings. Open copies the current
 * values into the controls, changes are applied at once through the handlers added in Awake, and
 * Close can write the volumes to the preferences. The mixer holds the volume in between, so Close
 * reads it from there and not from the sliders.
 */
#include "Gomoku/Match/SettingPresenter.h"

#include <string>

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Math.h"
#include "Engine/Platform/PlayerPrefs.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Toggle.h"
#include "Gomoku/GomokuSoundConstants.h"
#include "Gomoku/Settings/GomokuGameSettings.h"
#include "Gomoku/Sound/GomokuSoundManager.h"

namespace gomoku {

void SettingPresenter::Awake() {
  if (_bgmSlider) _bgmSlider->OnValueChanged().Add([this](float value) { SetLevel(true, value); });
  if (_seSlider) _seSlider->OnValueChanged().Add([this](float value) { SetLevel(false, value); });
  if (_hintToggle)
    _hintToggle->OnValueChanged().Add([this](bool on) {
      if (_settings != nullptr) _settings->SetShowHint(on);
    });
  if (_keyboardToggle)
    _keyboardToggle->OnValueChanged().Add([this](bool on) {
      if (_settings != nullptr) _settings->SetKeyboardPlay(on);
    });
  if (_okButton) _okButton->OnClick().Add([this] { Close(true); });
  if (_window) _window->SetActive(false);
}

void SettingPresenter::Open() {
  if (_sound != nullptr && _sound->audioMixer) {
    // Without a value from the mixer a slider stands at its lowest position.
    float music = MinDecibels;
    float effects = MinDecibels;
    _sound->audioMixer->GetFloat(_sound->BGMVolumeKey, music);
    _sound->audioMixer->GetFloat(_sound->SEVolumeKey, effects);
    // InverseLerp turns decibels into a slider position: -20 dB between -80 and 0 gives 0.75.
    // Setting it without notifying keeps SetLevel from writing the value straight back to the
    // mixer.
    if (_bgmSlider) _bgmSlider->SetValueWithoutNotify(engine::math::InverseLerp(MinDecibels, MaxDecibels, music));
    if (_seSlider) _seSlider->SetValueWithoutNotify(engine::math::InverseLerp(MinDecibels, MaxDecibels, effects));
  }
  if (_settings != nullptr) {
    if (_hintToggle) _hintToggle->SetIsOnWithoutNotify(_settings->ShowHint());
    if (_keyboardToggle) _keyboardToggle->SetIsOnWithoutNotify(_settings->KeyboardPlay());
  }
  if (_window) _window->SetActive(true);
}

bool SettingPresenter::IsOpen() const {
  return _window && _window->ActiveSelf();
}

void SettingPresenter::SetLevel(bool music, float sliderValue) {
  if (_sound == nullptr || !_sound->audioMixer) return;
  // The reverse of the conversion in Open: a slider at 0.5 gives -40 dB.
  _sound->audioMixer->SetFloat(music ? _sound->BGMVolumeKey : _sound->SEVolumeKey,
                               engine::math::Lerp(MinDecibels, MaxDecibels, sliderValue));
  engine::Debug::Log(std::string(music ? "BGMVolume: " : "SEVolume: ") + std::to_string(sliderValue));
}

void SettingPresenter::Close(bool store) {
  // MenuPresenter::Close calls this whether or not the window is open; a hidden window must
  // neither play the sound nor store anything.
  if (!IsOpen()) return;
  if (_window) _window->SetActive(false);
  // The two volumes are all that is skipped here, as the toggles have already passed their values
  // to the settings.
  if (!store || _sound == nullptr) return;
  _sound->PlaySE(GomokuSoundConstants::SEName_Cancel, false);
  if (!_sound->audioMixer) return;
  float music = GomokuSoundManager::DefaultVolume;
  float effects = GomokuSoundManager::DefaultVolume;
  _sound->audioMixer->GetFloat(_sound->BGMVolumeKey, music);
  _sound->audioMixer->GetFloat(_sound->SEVolumeKey, effects);
  engine::PlayerPrefs::SetFloat(GomokuSoundManager::BGMVolumePreferenceKey, music);
  engine::PlayerPrefs::SetFloat(GomokuSoundManager::SEVolumePreferenceKey, effects);
}

}  // namespace gomoku
