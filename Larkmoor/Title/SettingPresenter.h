#pragma once
/// The settings panel: the sound switch (it silences the whole game and is kept), the graphics
/// quality (QualitySettingsPresenter), and the maker's pages (privacy policy, licences, other
/// games) opened in the browser.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Larkmoor/Title/HeaderMenuPresenter.h"

namespace engine {
class Button;
class Text;
class Toggle;
}  // namespace engine
namespace shared {
class Localize;
}

namespace larkmoor {

class SettingView : public engine::Component {
 public:
  engine::Ref<engine::Button> privacyButton;  // NOLINT(readability-identifier-naming)
  engine::Ref<engine::Button> closeButton;    // NOLINT(readability-identifier-naming)
  engine::Ref<engine::Button> _licenseButton;
  engine::Ref<engine::Button> _etcGameButton;
  engine::Ref<engine::Toggle> _soundToggle;
  engine::Ref<engine::Text> _soundToggleLabel;
  engine::Ref<engine::Text> captionText;        // NOLINT(readability-identifier-naming)
  engine::Ref<engine::Text> soundText;          // NOLINT(readability-identifier-naming)
  engine::Ref<engine::Text> etcGameButtonText;  // NOLINT(readability-identifier-naming)
  engine::Ref<engine::Text> _privacyButtonText;
  engine::Ref<engine::Text> _licenseButtonText;
  engine::Ref<engine::Text> _qualityCaptionText;
  engine::Ref<shared::Localize> _localize;

 protected:
  /// The captions from "OptionCaption", "OptionSoundSettings", "EtcGameButton" (and the privacy,
  /// licence and graphics captions).
  void Awake() override;
};

class SettingPresenter : public engine::Component, public IShowable {
 public:
  void Show() override;
  void Hide();

  engine::Ref<SettingView> _view;
  const char* privacyPolicyUrl;  // NOLINT(readability-identifier-naming)
  const char* licenseUrl;        // NOLINT(readability-identifier-naming)
  const char* etcGameUrl;        // NOLINT(readability-identifier-naming)

  SettingPresenter();

 protected:
  void Awake() override;

 private:
  void OnSoundToggled(bool on);
};

}  // namespace larkmoor
