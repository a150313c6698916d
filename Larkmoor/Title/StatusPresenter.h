#pragma once
/// The status panel of the title: the player's level, experience and health as the save file
/// holds them (a new player's: level 1, experience 0, Normal).
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
namespace shared {
class Localize;
}

namespace larkmoor {

class CharacterStatus;
class CharacterStatusRepository;

class StatusView : public engine::Component {
 public:
  /// The panel's fixed captions ("Status", "Level", "Exp", "Health"), set as keys in the scene.
  engine::Ref<engine::Text> _captionText;
  engine::Ref<engine::Text> _levelLabel;
  engine::Ref<engine::Text> _expLabel;
  engine::Ref<engine::Text> _healthLabel;
  engine::Ref<shared::Localize> _localize;
  engine::Ref<engine::Text> levelText;      // NOLINT(readability-identifier-naming)
  engine::Ref<engine::Text> expText;        // NOLINT(readability-identifier-naming)
  engine::Ref<engine::Text> healthText;     // NOLINT(readability-identifier-naming)
  engine::Ref<engine::Text> playTimeText;   // NOLINT(readability-identifier-naming): not filled
  engine::Ref<engine::Button> closeButton;  // NOLINT(readability-identifier-naming)

 protected:
  void Awake() override;
};

class StatusPresenter : public engine::Component {
 public:
  void Construct(CharacterStatus& characterStatus, CharacterStatusRepository& characterStatusRepository);
  void Show();
  void Hide();

  engine::Ref<StatusView> _view;

 protected:
  void Awake() override;

 private:
  CharacterStatus* _characterStatus = nullptr;
  CharacterStatusRepository* _characterStatusRepository = nullptr;
};

}  // namespace larkmoor
