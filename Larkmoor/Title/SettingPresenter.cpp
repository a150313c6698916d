/*
 * Fills in the settings panel's captions and connects its controls. SettingView handles its texts
 * on its own, while SettingPresenter takes the page addresses in its constructor and wires the
 * buttons and the sound switch in Awake. A toggle change goes through OnSoundToggled, which renews
 * the label and saves the choice.
 */
#include "Larkmoor/Title/SettingPresenter.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Platform/Application.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Larkmoor/Common/GameSettings.h"
#include "Larkmoor/Common/StoreAddresses.h"
#include "Shared/Localize.h"

namespace larkmoor {

void SettingView::Awake() {
  if (!_localize) return;
  auto caption = [this](engine::Ref<engine::Text>& text, const char* key) {
    if (text) text->SetText(_localize->GetText(key));
  };
  caption(captionText, "OptionCaption");
  caption(soundText, "OptionSoundSettings");
  caption(etcGameButtonText, "EtcGameButton");
  caption(_privacyButtonText, "PRIVACY POLICY");
  caption(_licenseButtonText, "LICENSE");
  caption(_qualityCaptionText, "OptionQualitySettings");
}

SettingPresenter::SettingPresenter()
    : privacyPolicyUrl(StoreAddresses::PrivacyPolicyUrl),
      licenseUrl(StoreAddresses::LicenseUrl),
      etcGameUrl(StoreAddresses::OtherGamesUrl) {}

void SettingPresenter::Awake() {
  if (!_view) return;
  auto open = [](engine::Ref<engine::Button>& button, const char* url) {
    // The pointer is copied into the handler during Awake, so changing the url fields afterwards
    // has no effect on the buttons.
    if (button) button->OnClick().Add([url] { engine::Application::OpenURL(url); });
  };
  open(_view->privacyButton, privacyPolicyUrl);
  open(_view->_licenseButton, licenseUrl);
  open(_view->_etcGameButton, etcGameUrl);
  if (_view->closeButton) _view->closeButton->OnClick().Add([this] { Hide(); });
  const bool soundOn = GameSettings::LoadSound();
  // Applied even without a toggle, so the saved choice does not depend on the switch being there.
  GameSettings::ApplySound(soundOn);
  if (_view->_soundToggle) {
    // Set without notifying and before the handler is added, so showing the stored value does not
    // save it again.
    _view->_soundToggle->SetIsOnWithoutNotify(soundOn);
    _view->_soundToggle->OnValueChanged().Add([this](bool on) { OnSoundToggled(on); });
  }
  if (_view->_soundToggleLabel) _view->_soundToggleLabel->SetText(soundOn ? "ON" : "OFF");
}

void SettingPresenter::OnSoundToggled(bool on) {
  if (_view && _view->_soundToggleLabel) _view->_soundToggleLabel->SetText(on ? "ON" : "OFF");
  GameSettings::SaveSound(on);
}

void SettingPresenter::Show() {
  GetGameObject().SetActive(true);
}

void SettingPresenter::Hide() {
  GetGameObject().SetActive(false);
}

}  // namespace larkmoor
