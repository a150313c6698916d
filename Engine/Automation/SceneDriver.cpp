#include "Engine/Automation/SceneDriver.h"

#include <cmath>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/VariableJoystick.h"
#include "Engine/Render/Renderer.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/RectTransform.h"

namespace engine {
namespace {

bool IsSelfOrRelative(GameObject& a, GameObject& b) {
  return &a == &b || a.GetTransform().IsChildOf(b.GetTransform()) || b.GetTransform().IsChildOf(a.GetTransform());
}

}  // namespace

GameObject& SceneDriver::Find(const std::string& nameOrPath) const {
  if (nameOrPath.find('/') != std::string::npos) {
    for (Scene* scene : {&_runtime.ActiveScene(), &_runtime.ProcessScene()}) {
      GameObject* found = scene->Find(nameOrPath);
      if (found != nullptr && found->ActiveInHierarchy()) return *found;
    }
    throw AutomationError("no active object at path '" + nameOrPath + "'");
  }
  std::vector<GameObject*> matches;
  _runtime.ForEachGameObject(
      [&](GameObject& object) {
        if (object.Name() == nameOrPath) matches.push_back(&object);
      },
      false);
  if (matches.empty()) throw AutomationError("no active object named '" + nameOrPath + "'");
  if (matches.size() > 1) {
    throw AutomationError(std::to_string(matches.size()) + " active objects are named '" + nameOrPath +
                          "' (use a path such as " + matches.front()->GetTransform().Path() + ")");
  }
  return *matches.front();
}

bool SceneDriver::Exists(const std::string& nameOrPath) const {
  try {
    Find(nameOrPath);
    return true;
  } catch (const AutomationError&) {
    return false;
  }
}

void SceneDriver::Frame() {
  if (_beforeFrame) _beforeFrame();
  _runtime.Step();
}

Vector2 SceneDriver::CenterOf(GameObject& object) const {
  auto* rect = object.GetComponent<RectTransform>();
  if (rect == nullptr) throw AutomationError("'" + object.GetTransform().Path() + "' is not an interface element");
  return rect->GetScreenRect().Center();
}

void SceneDriver::Click(const std::string& nameOrPath) {
  GameObject& object = Find(nameOrPath);
  const Vector2 center = CenterOf(object);
  EventSystem* events = EventSystem::Current();
  GameObject* hit = events != nullptr ? events->Raycast(center) : nullptr;
  if (hit == nullptr) throw AutomationError("'" + nameOrPath + "' cannot be pressed: nothing there takes the pointer");
  if (!IsSelfOrRelative(object, *hit)) {
    throw AutomationError("'" + nameOrPath + "' is covered by '" + hit->GetTransform().Path() + "'");
  }
  Input::SimulatePointerDown(center);
  Frame();
  Input::SimulatePointerUp(center);
  Frame();
}

void SceneDriver::Stick(float x, float y, double seconds) {
  std::vector<VariableJoystick*> sticks;
  for (VariableJoystick* stick : _runtime.FindObjectsOfType<VariableJoystick>()) {
    if (stick->IsActiveAndEnabled()) sticks.push_back(stick);
  }
  if (sticks.empty()) throw AutomationError("no active on-screen stick");
  VariableJoystick& stick = *sticks.front();
  auto* rect = stick.GetComponent<RectTransform>();
  if (rect == nullptr) throw AutomationError("the on-screen stick has no rectangle");
  const UiPlacement placement = rect->Placement();
  const Vector2 center = placement.rect.Center();
  const float radius = stick.Type() == JoystickType::Fixed
                           ? std::min(placement.rect.width, placement.rect.height) * 0.5f
                           : stick.BaseRadius() * placement.scale;
  const Vector2 target = center + Vector2{x, y} * radius;
  EventSystem* events = EventSystem::Current();
  GameObject* hit = events != nullptr ? events->Raycast(center) : nullptr;
  if (hit == nullptr || !IsSelfOrRelative(stick.GetGameObject(), *hit)) {
    throw AutomationError(hit != nullptr ? "the on-screen stick is covered by '" + hit->GetTransform().Path() + "'"
                                         : std::string("the on-screen stick takes no pointer"));
  }
  Input::SimulatePointerDown(center);
  Frame();
  Input::SimulatePointerMove(target);
  // The stick counts from the frame the finger has moved; release after the asked time.
  StepSeconds(seconds);
  Input::SimulatePointerUp(target);
  Frame();
}

void SceneDriver::Key(const std::string& name) {
  const engine::Key key = KeyFromName(name);
  if (key == engine::Key::None) throw AutomationError("unknown key '" + name + "'");
  Input::SimulateKeyDown(key);
  Frame();
  Input::SimulateKeyUp(key);
  Frame();
}

void SceneDriver::Type(const std::string& text) {
  Input::SimulateText(text);
  Frame();
}

void SceneDriver::StepFrames(int frames) {
  for (int i = 0; i < frames; ++i) Frame();
}

void SceneDriver::StepSeconds(double seconds) {
  // Whole frames at the fixed rate: one second is exactly 30 frames.
  const double dt = _runtime.FixedDeltaTime();
  const int frames = static_cast<int>(std::ceil(seconds / dt - 1e-6));
  StepFrames(frames);
}

bool SceneDriver::Screenshot(const std::string& path) {
  Renderer* renderer = Renderer::Current();
  if (renderer == nullptr) return false;
  renderer->RequestCapture(path);
  Frame();
  return true;
}

void SceneDriver::ExpectScene(const std::string& path) const {
  const std::string& active = _runtime.ActiveScene().Path();
  if (active != path) throw AutomationError("expected scene '" + path + "' but '" + active + "' is loaded");
}

void SceneDriver::Quit() {
  _runtime.Quit();
}

}  // namespace engine
