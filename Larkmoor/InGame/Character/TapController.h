#pragma once
/// The town's tap: raises TapEvent, and makes a small ripple where the finger touched the world
/// (10 units in front of the camera).
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Resources/Resources.h"

namespace engine {
class Camera;
class PointOverUGUIChecker;
}  // namespace engine

namespace larkmoor {

class SaveDataManager;

class TapController : public engine::Component {
 public:
  void Construct(SaveDataManager* saveDataManager, engine::PointOverUGUIChecker* pointOverUGUIChecker) {
    (void)saveDataManager;
    _pointOverUGUIChecker = pointOverUGUIChecker;
  }
  void OnTap() { TapEvent.Raise(); }
  void CreateEffect();
  /// A touch that begins on the world (not on a control) taps and makes the ripple.
  void Update() override;

  engine::Event<> TapEvent;
  engine::PrefabBuilder tapEffect;  // NOLINT(readability-identifier-naming): the template
  engine::Ref<engine::Camera> _camera;

 private:
  engine::PointOverUGUIChecker* _pointOverUGUIChecker = nullptr;
};

/// The ripple: grows and fades, then removes itself.
class TapEffect : public engine::Component {
 public:
  void Update() override;
  static engine::GameObject* Build(engine::Transform* parent);

 private:
  float _age = 0.0f;
};

}  // namespace larkmoor
