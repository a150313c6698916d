#pragma once
/// The action bar: attack punches; debug writes the time into the game log when there is one;
/// jump and talk have no action.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Larkmoor/Common/GameLog/IGameLog.h"

namespace engine {
class Button;
}

namespace larkmoor {

class CharacterAction;

class CharacterActionView : public engine::Component {
 public:
  engine::Ref<engine::Button> AttackButton;  // NOLINT(readability-identifier-naming): the view's fields
  engine::Ref<engine::Button> TalkButton;    // NOLINT(readability-identifier-naming)
  engine::Ref<engine::Button> JumpButton;    // NOLINT(readability-identifier-naming)
  engine::Ref<engine::Button> DebugButton;   // NOLINT(readability-identifier-naming)
};

class CharacterActionPresenter : public engine::Component {
 public:
  void Construct(IGameLog* gameLog) { _gameLog = gameLog; }
  void Awake() override;

  engine::Ref<CharacterActionView> _view;
  engine::Ref<CharacterAction> _characterAction;

 private:
  IGameLog* _gameLog = nullptr;
};

}  // namespace larkmoor
