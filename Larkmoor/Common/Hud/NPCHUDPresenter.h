#pragma once
/// Keeps the overhead bar over its character: shows the status's name, its HP as a bar and a
/// number, and after everything else has moved puts itself at the screen point above the
/// character's head. Once the character is gone the bar hides.
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"

namespace larkmoor {

class CharacterStatus;
class NPCHUDView;

class NPCHUDPresenter : public engine::Component {
 public:
  /// The template the bar is made from.
  static constexpr const char* Path = "HUD/NPCHUD";

  /// `status` must live as long as `target` (it is the status of the body it follows).
  void Setup(float characterHeight, CharacterStatus& characterStatus, engine::Transform* target);
  void SetTarget(engine::Transform* target);
  /// Bar value = hp / maxHp.
  void UpdateHp();
  engine::Transform* Target() const { return _targetTransform.Get(); }

  engine::Ref<NPCHUDView> _view;

  /// The template: a name, a bar and a number on a small dusk panel.
  static engine::GameObject* Build(engine::Transform* parent);

 protected:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;

 private:
  float _characterControllerHeight = 0.0f;
  engine::Ref<engine::Transform> _targetTransform;
  engine::Vector3 _targetPosition{0.0f};
  CharacterStatus* _characterStatus = nullptr;
  int _shownHp = 0;
  bool _hpShown = false;
  bool _visible = true;
};

}  // namespace larkmoor
