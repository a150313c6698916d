#pragma once
/// The support page: the licence, the support form and the privacy policy in the browser, and
/// the way back to the Reversi title.
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace engine {
class Button;
}

namespace reversi {

class SupportPresenter : public engine::Component {
 public:
  /// The scene the back button loads: the scene path followed by "Title".
  std::string BackScenePath() const { return _scenePath + "Title"; }
  void PressBack();

  engine::Ref<engine::Button> _licenseButton;
  engine::Ref<engine::Button> _supportButton;
  engine::Ref<engine::Button> _privacyPolicyButton;
  engine::Ref<engine::Button> _backButton;

  /// Set by the scene so that the back button reaches "Reversi/Scenes/ReversiTitle".
  std::string _scenePath = "Reversi/Scenes/";
  std::string _licenseUrl = "https://fennick.example/reversi/license";
  std::string _supportUrl = "https://fennick.example/reversi/support";
  std::string _privacyPolicyUrl = "https://fennick.example/reversi/privacy";

 protected:
  void Start() override;
};

}  // namespace reversi
