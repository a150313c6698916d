/*
 * Connects the sound sliders to the shared mixer and the three toggles to the match options.
 * Changes take effect at once, while PressOk writes them to the preferences. Open sets the
 * controls from the current values without raising their change events, so showing the window does
 * not count as a change.
 */
#include "Reversi/Match/ReversiSoundSettingsPresenter.h"

#include <string>

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Toggle.h"
#include "FennickFramework/Sound/SoundManager.h"
#include "Reversi/Game/ButtonWiring.h"
#include "Reversi/Game/ReversiGameSettings.h"
#include "Reversi/Game/ReversiPreferences.h"
#include "Reversi/Game/SoundConstants.h"

namespace reversi {

namespace {

engine::AudioMixer* SharedMixer() {
  fennick::SoundManager* sound = fennick::SoundManager::Instance();
  // Callers must handle null, which comes back both without a sound manager and without a mixer.
  return sound != nullptr ? sound->audioMixer.get() : nullptr;
}

}  // namespace

void ReversiSoundSettingsPresenter::Start() {
  if (_bgmSlider) {
    _bgmSlider->OnValueChanged().Add([this](float value) { SliderMoved("BGMVolume: ", value, true); });
  }
  if (_seSlider) _seSlider->OnValueChanged().Add([this](float value) { SliderMoved("SEVolume: ", value, false); });
  // One helper serves all three toggles: the member pointer says which option to write. It is
  // captured by value because the handler outlives this call, and the settings are looked up again
  // at each change.
  const auto option = [](const engine::Ref<engine::Toggle>& toggle, bool ReversiOptions::*field) {
    if (!toggle) return;
    toggle->OnValueChanged().Add([field](bool on) {
      if (auto* settings = ReversiGameSettings::Instance()) settings->Options().*field = on;
    });
  };
  option(_lastMoveToggle, &ReversiOptions::lastMoveMarker);
  option(_hintToggle, &ReversiOptions::bestMoveHint);
  option(_keyboardToggle, &ReversiOptions::keyboardPlay);
  OnClick(_okButton, *this, [this] { PressOk(); });
}

bool ReversiSoundSettingsPresenter::IsOpen() const {
  return _root && _root->ActiveInHierarchy();
}

void ReversiSoundSettingsPresenter::Open() {
  // The sliders are placed from the mixer on the first opening only and afterwards keep the
  // position the player gave them. The toggles are read again each time.
  if (!_openedBefore) {
    _openedBefore = true;
    fennick::SoundManager* sound = fennick::SoundManager::Instance();
    if (engine::AudioMixer* mixer = SharedMixer(); mixer != nullptr && sound != nullptr) {
      const auto place = [mixer](const engine::Ref<engine::Slider>& slider, const std::string& key) {
        float decibels = 0;
        // A slider keeps its position if the mixer has no value under the key.
        if (slider && mixer->GetFloat(key, decibels)) {
          // Decibels become a slider position: a volume halfway between the two limits gives 0.5.
          // With a notification, SliderMoved would write the same volume back and log it.
          slider->SetValueWithoutNotify(engine::math::InverseLerp(MinDecibels, MaxDecibels, decibels));
        }
      };
      place(_bgmSlider, sound->BGMVolumeKey);
      place(_seSlider, sound->SEVolumeKey);
    }
  }
  if (auto* settings = ReversiGameSettings::Instance()) {
    const ReversiOptions& options = settings->Options();
    if (_lastMoveToggle) _lastMoveToggle->SetIsOnWithoutNotify(options.lastMoveMarker);
    if (_hintToggle) _hintToggle->SetIsOnWithoutNotify(options.bestMoveHint);
    if (_keyboardToggle) _keyboardToggle->SetIsOnWithoutNotify(options.keyboardPlay);
  }
  if (_root) _root->SetActive(true);
}

void ReversiSoundSettingsPresenter::SliderMoved(const char* label, float value, bool music) {
  fennick::SoundManager* sound = fennick::SoundManager::Instance();
  engine::AudioMixer* mixer = SharedMixer();
  if (sound != nullptr && mixer != nullptr) {
    // The reverse of the mapping in Open: 0 gives MinDecibels, 1 gives MaxDecibels, and 0.25 lies
    // a quarter of the way up in decibels, not in loudness.
    mixer->SetFloat(music ? sound->BGMVolumeKey : sound->SEVolumeKey,
                    engine::math::Lerp(MinDecibels, MaxDecibels, value));
  }
  engine::Debug::Log(label + std::to_string(value));
}

void ReversiSoundSettingsPresenter::PressOk() {
  PlaySE(SoundConstants::SEName_Decision);
  if (_root) _root->SetActive(false);
  fennick::SoundManager* sound = fennick::SoundManager::Instance();
  engine::AudioMixer* mixer = SharedMixer();
  if (sound == nullptr || mixer == nullptr) return;
  // Both start at the default volume, so there is something to save if the mixer has no value for
  // a key.
  float bgm = sound->DefaultVolume;
  float se = sound->DefaultVolume;
  // The volumes are read from the mixer and not from the sliders, so what is saved is in decibels
  // and matches what is being heard.
  mixer->GetFloat(sound->BGMVolumeKey, bgm);
  mixer->GetFloat(sound->SEVolumeKey, se);
  ReversiGameSettings* settings = ReversiGameSettings::Instance();
  ReversiPreferences::SaveSoundSetting(bgm, se, settings != nullptr ? settings->Options() : ReversiOptions{});
}

}  // namespace reversi
