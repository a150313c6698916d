#pragma once
/// The match's menu (from the header's menu button): sound settings and back to the title, with
/// its confirmation; and the confirmation to stop the match that the back key opens. Leaving goes
/// through an interstitial when one is loaded; nothing of the match is kept.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine
namespace fennick {
class AdMobInterstitial;
class DialogPresenter;
}  // namespace fennick

namespace reversi {

class ReversiSoundSettingsPresenter;

class ReversiMenuPresenter : public engine::Component {
 public:
  void OpenMenu();
  void CloseMenu();
  void OpenSoundSettings();
  /// "Go back to the title?": Yes leaves, No closes the dialog.
  void OpenBackToTitleDialog();
  /// "Stop this match?": Yes leaves without a sound, No closes the dialog.
  void OpenSuspendDialog();

  bool IsMenuOpen() const;
  /// A confirmation of this menu is on screen.
  bool IsDialogOpen() const;

  engine::Ref<engine::Button> _menuButton;
  engine::Ref<engine::GameObject> _menu;
  engine::Ref<engine::Button> _closeButton;
  engine::Ref<engine::Button> _soundSettingsButton;
  engine::Ref<engine::Button> _backToTitleButton;
  engine::Ref<ReversiSoundSettingsPresenter> _soundSettings;
  engine::Ref<fennick::AdMobInterstitial> _interstitial;

 protected:
  void Start() override;

 private:
  void LeaveToTitle();

  engine::Ref<fennick::DialogPresenter> _dialog;
  bool _leaving = false;
};

}  // namespace reversi
