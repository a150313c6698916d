#pragma once
/// The player's hit points in the other world's header, written every frame it changes.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace engine {
class Text;
}

namespace larkmoor {

class CharacterDamageSystem;

class HPView : public engine::Component {
 public:
  engine::Ref<engine::Text> HpText;  // NOLINT(readability-identifier-naming): the view's field
};

class HPPresenter : public engine::Component {
 public:
  void Awake() override;
  void Update() override;

  engine::Ref<CharacterDamageSystem> _characterDamageSystem;

 private:
  engine::Ref<HPView> _view;
  int _shownHp = 0;
  bool _shown = false;
};

}  // namespace larkmoor
