/*
 * Carries out a player's actions on a running game by simulating input and stepping frames. A step
 * first resolves its target and checks that a finger could press there, then sends pointer or key
 * events through Input, and Frame lets the game react to them. Times in seconds become frame
 * counts in FramesFor, so limits are measured in game time and not by the clock. Steps that cannot
 * be taken throw AutomationError, mostly before any input is sent; WalkTo can also fail on the way
 * and then lets go of the stick.
 */
#include "Engine/Automation/SceneDriver.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "Engine/Automation/SceneDump.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/VariableJoystick.h"
#include "Engine/Navigation/NavigationWorld.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Renderer.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Toggle.h"

namespace engine {
namespace {

// A raycast may return a child of the control, such as its label, or a parent that holds it; both
// count as hitting it. A sibling lying on top does not.
bool IsSelfOrRelative(GameObject& a, GameObject& b) {
  return &a == &b || a.GetTransform().IsChildOf(b.GetTransform()) || b.GetTransform().IsChildOf(a.GetTransform());
}

std::string Quoted(const std::string& text) {
  return "'" + text + "'";
}

// Whether the control on `object` (if it has one) takes presses now.
bool Disabled(const GameObject& object) {
  auto off = [](const auto* control) {
    // A missing control counts as not disabled, so an object with none of the four kinds passes.
    // One control that refuses input is enough to disable the object.
    return control != nullptr && !(control->Interactable() && GroupsAllowInteraction(*control));
  };
  return off(object.GetComponent<Button>()) || off(object.GetComponent<Slider>()) ||
         off(object.GetComponent<Toggle>()) || off(object.GetComponent<InputField>());
}

// Drops the height: the result's y holds the world's z, which the steering in WalkTo depends on.
Vector2 Flat(const Vector3& v) {
  return {v.x, v.z};
}

std::string Place(const Vector3& v) {
  char text[64];
  std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", v.x, v.y, v.z);
  return text;
}

// A walk has arrived within this distance of its target across the ground, and within this
// height of it.
constexpr float ArrivalDistance = 1.0f;
constexpr float ArrivalHeight = 2.0f;

// The height is compared separately so that a body on the floor above or below does not count.
// With the target at (3, 0, 4), a body at (3, 1.5, 4.5) has arrived, but one at (3, 3, 4) has not.
bool Arrived(const Vector3& body, const Vector3& target) {
  return glm::length(Flat(target - body)) <= ArrivalDistance && std::abs(target.y - body.y) <= ArrivalHeight;
}

}  // namespace

GameObject& SceneDriver::Find(const std::string& nameOrPath) const {
  if (nameOrPath.find('/') != std::string::npos) {
    // The active scene comes first, so it wins when both scenes have an active object at the path.
    // An inactive find does not end the search.
    for (Scene* scene : {&_runtime.ActiveScene(), &_runtime.ProcessScene()}) {
      GameObject* found = scene->Find(nameOrPath);
      if (found != nullptr && found->ActiveInHierarchy()) return *found;
    }
    throw AutomationError("no active object at path " + Quoted(nameOrPath));
  }
  std::vector<GameObject*> matches;
  _runtime.ForEachGameObject(
      [&](GameObject& object) {
        if (object.Name() == nameOrPath) matches.push_back(&object);
      },
      false);
  if (matches.empty()) throw AutomationError("no active object named " + Quoted(nameOrPath));
  if (matches.size() > 1) {
    throw AutomationError(std::to_string(matches.size()) + " active objects are named " + Quoted(nameOrPath) +
                          " (use a path such as " + matches.front()->GetTransform().Path() + ")");
  }
  return *matches.front();
}

// A name shared by several active objects gives false as well, because Find throws for it.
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

int SceneDriver::FramesFor(double seconds) const {
  // Must come first: NaN passes both comparisons below, and converting it to an int is undefined.
  if (!std::isfinite(seconds)) throw AutomationError("a time must be a finite number of seconds");
  if (seconds < 0) throw AutomationError("seconds cannot be negative");
  if (seconds > MaxStepSeconds) throw AutomationError("a step may take an hour at most");
  // Whole frames at the fixed rate: one second is exactly 30 frames.
  return static_cast<int>(std::ceil(seconds / _runtime.FixedDeltaTime() - 1e-6));
}

Vector2 SceneDriver::PressPoint(GameObject& object, const std::string& nameOrPath) const {
  EventSystem* events = EventSystem::Current();
  // For an interface element the raycast has to hit the element or a relative, so having no event
  // system is an error. For an object of the 3D view, further down, it has to hit nothing, and
  // having no event system is fine.
  if (auto* rect = object.GetComponent<RectTransform>()) {
    if (Disabled(object)) throw AutomationError(Quoted(nameOrPath) + " is disabled");
    const Vector2 center = rect->GetScreenRect().Center();
    GameObject* hit = events != nullptr ? events->Raycast(center) : nullptr;
    if (hit == nullptr)
      throw AutomationError(Quoted(nameOrPath) + " cannot be pressed: nothing there takes the pointer");
    if (!IsSelfOrRelative(object, *hit)) {
      throw AutomationError(Quoted(nameOrPath) + " is covered by " + Quoted(hit->GetTransform().Path()));
    }
    return center;
  }
  // An object of the 3D view: where the main camera shows it, unless the interface lies over it.
  const Camera* camera = Camera::Main();
  if (camera == nullptr) throw AutomationError("no camera shows " + Quoted(nameOrPath));
  const Vector3 screen = camera->WorldToScreenPoint(object.GetTransform().Position());
  const Vector2 point{screen.x, screen.y};
  // A point behind the camera can still project to coordinates inside the screen, hence the test
  // of z. The far edges are excluded: on a screen 270 wide, x runs from 0 to just below 270.
  if (screen.z <= 0 || point.x < 0 || point.y < 0 || point.x >= static_cast<float>(_runtime.ScreenWidth()) ||
      point.y >= static_cast<float>(_runtime.ScreenHeight())) {
    throw AutomationError(Quoted(nameOrPath) + " is not on the screen");
  }
  if (GameObject* hit = events != nullptr ? events->Raycast(point) : nullptr) {
    throw AutomationError(Quoted(nameOrPath) + " is covered by " + Quoted(hit->GetTransform().Path()));
  }
  return point;
}

void SceneDriver::Tap(Vector2 point) {
  // Press and release get a frame each, so the game sees the pointer held before it goes up.
  Input::SimulatePointerDown(point);
  Frame();
  Input::SimulatePointerUp(point);
  Frame();
}

void SceneDriver::Click(const std::string& nameOrPath) {
  // The checks finish before any input is sent, so a click that fails here steps no frame and
  // leaves no pointer down.
  Tap(PressPoint(Find(nameOrPath), nameOrPath));
}

void SceneDriver::ClickAt(Vector2 point) {
  if (!std::isfinite(point.x) || !std::isfinite(point.y) || point.x < 0 || point.y < 0 ||
      point.x >= static_cast<float>(_runtime.ScreenWidth()) || point.y >= static_cast<float>(_runtime.ScreenHeight())) {
    throw AutomationError("the point is not on the " + std::to_string(_runtime.ScreenWidth()) + " x " +
                          std::to_string(_runtime.ScreenHeight()) + " screen");
  }
  Tap(point);
}

void SceneDriver::Reach(VariableJoystick& stick, Vector2& center, float& radius) const {
  auto* rect = stick.GetComponent<RectTransform>();
  if (rect == nullptr) throw AutomationError("the on-screen stick has no rectangle");
  const UiPlacement placement = rect->Placement();
  center = placement.rect.Center();
  // A fixed stick takes half the shorter side of its rectangle: 200 x 160 gives 80. Other types
  // scale their own base radius: 60 at a scale of 1.5 gives 90.
  radius = stick.Type() == JoystickType::Fixed ? std::min(placement.rect.width, placement.rect.height) * 0.5f
                                               : stick.BaseRadius() * placement.scale;
  EventSystem* events = EventSystem::Current();
  GameObject* hit = events != nullptr ? events->Raycast(center) : nullptr;
  if (hit == nullptr || !IsSelfOrRelative(stick.GetGameObject(), *hit)) {
    throw AutomationError(hit != nullptr ? "the on-screen stick is covered by " + Quoted(hit->GetTransform().Path())
                                         : std::string("the on-screen stick takes no pointer"));
  }
}

void SceneDriver::Stick(float x, float y, double seconds) {
  // Converted first, so that a bad time fails before the pointer goes down.
  const int frames = FramesFor(seconds);
  std::vector<VariableJoystick*> sticks;
  for (VariableJoystick* stick : _runtime.FindObjectsOfType<VariableJoystick>()) {
    if (stick->IsActiveAndEnabled()) sticks.push_back(stick);
  }
  if (sticks.empty()) throw AutomationError("no active on-screen stick");
  Vector2 center;
  float radius = 0;
  Reach(*sticks.front(), center, radius);
  // With the centre at (100, 100) and a radius of 80, a deflection of (0, 1) puts the finger at
  // (100, 180).
  const Vector2 target = center + Vector2{x, y} * radius;
  Input::SimulatePointerDown(center);
  Frame();
  Input::SimulatePointerMove(target);
  // The stick counts from the frame the finger has moved; release after the asked time.
  StepFrames(frames);
  Input::SimulatePointerUp(target);
  Frame();
}

void SceneDriver::WalkTo(const std::string& nameOrPath, double seconds) {
  const int frames = FramesFor(seconds);
  GameObject& target = Find(nameOrPath);
  GameObject* body = nullptr;
  _runtime.ForEachGameObject(
      [&](GameObject& object) {
        // Keeps the first match; further objects with the tag are ignored.
        if (body == nullptr && object.CompareTag("Player")) body = &object;
      },
      false);
  if (body == nullptr) throw AutomationError("no active object is tagged 'Player'");
  GameObject& stickObject = Find("VariableJoystick");
  auto* stick = stickObject.GetComponent<VariableJoystick>();
  if (stick == nullptr || !stick->IsActiveAndEnabled())
    throw AutomationError("'VariableJoystick' is not an active stick");
  const NavMesh* mesh = _runtime.GetService<NavigationWorld>().Mesh();
  if (mesh == nullptr) throw AutomationError("this scene has no navigation mesh");

  // The target's trigger volumes count as arriving, wherever its centre is.
  const Ref<GameObject> targetRef(&target), bodyRef(body);
  // Gathered once, before the walk. Frames run in between and may destroy a collider, so they are
  // held as Ref and tested before use.
  std::vector<Ref<Collider>> triggers;
  for (Collider* collider : target.GetComponentsInChildren<Collider>()) {
    if (collider->IsTrigger()) triggers.emplace_back(collider);
  }
  auto inside = [&] {
    auto* physics = _runtime.FindService<PhysicsWorld>();
    if (physics == nullptr) return false;
    for (Collider* own : bodyRef->GetComponentsInChildren<Collider>()) {
      // The body arrives, not a hand's hit volume that reaches in first.
      if (own->IsTrigger()) continue;
      for (const Ref<Collider>& trigger : triggers) {
        if (trigger && physics->Overlapping(*own, *trigger)) return true;
      }
    }
    return false;
  };
  auto arrived = [&] {
    return Arrived(bodyRef->GetTransform().Position(), targetRef->GetTransform().Position()) || inside();
  };

  // The corners of the way, planned from where the body stands.
  std::vector<Vector3> corners;
  std::size_t next = 1;
  auto plan = [&] {
    const Vector3 from = bodyRef->GetTransform().Position(), to = targetRef->GetTransform().Position();
    const auto start = mesh->Nearest(from);
    if (!start) throw AutomationError("the player at " + Place(from) + " is not on the navigation mesh");
    const auto goal = mesh->Nearest(to, {ArrivalDistance + 2, 4, ArrivalDistance + 2});
    if (!goal) throw AutomationError("no path to " + Quoted(nameOrPath) + ": it is off the navigation mesh");
    // The path is built in a local and moved to `corners` after the last check, so a plan that
    // throws leaves the previous corners and `next` untouched.
    std::vector<Vector3> found;
    if (mesh->FindPath(*start, *goal, found) == NavPathStatus::Invalid || found.empty()) {
      throw AutomationError("no path to " + Quoted(nameOrPath) + " from " + Place(from));
    }
    // A path may end short of the target. That is refused unless the target has trigger volumes,
    // since the body may enter one of those before it gets near the centre; the time limit then
    // decides.
    if (!Arrived(found.back(), to) && triggers.empty()) {
      throw AutomationError("no path to " + Quoted(nameOrPath) + ": the nearest point the player can reach is " +
                            Place(found.back()));
    }
    corners = std::move(found);
    next = 1;
  };
  // A player who is already there sends no input and runs no frame. The first plan also comes
  // before the press, outside the try block, so its failure has nothing to release.
  if (arrived()) return;
  plan();

  Vector2 center;
  float radius = 0;
  Reach(*stick, center, radius);
  Input::SimulatePointerDown(center);
  Frame();
  bool held = true;
  auto release = [&] {
    if (!held) return;
    held = false;
    Input::SimulatePointerUp(center);
    Frame();
  };
  try {
    for (int frame = 1;; ++frame) {
      // `arrived` and `plan` use both references without testing them, so this check has to come
      // before them after each frame.
      if (!bodyRef || !targetRef) throw AutomationError("the player or " + Quoted(nameOrPath) + " went away");
      if (arrived()) break;
      // Arrival is tested before the limit, so reaching the target on the last frame counts. With
      // 2 s, passes 1 to 60 step a frame and pass 61 can still find the body arrived.
      if (frame > frames) {
        char limit[32];
        std::snprintf(limit, sizeof limit, "%g", seconds);
        throw AutomationError(Quoted(nameOrPath) + " was not reached in " + limit + " s; the player stopped at " +
                              Place(bodyRef->GetTransform().Position()));
      }
      // Planned again every second, so that a body pushed off its way finds it again; a plan
      // that fails now (the body on an edge of the mesh) keeps the last one.
      if (frame % 30 == 0) {
        try {
          plan();
        } catch (const AutomationError&) {
        }
      }
      const Vector3 at = bodyRef->GetTransform().Position();
      while (next + 1 < corners.size() && glm::length(Flat(corners[next] - at)) < 0.3f) ++next;
      // Corner 0 is the start of the path, so steering begins at corner 1. The loop above stops at
      // the last corner, and a path of a single corner steers straight at the target.
      const Vector2 way = Flat((next < corners.size() ? corners[next] : targetRef->GetTransform().Position()) - at);
      // The movement goes h x camera right + v x camera forward: solve that for the way ahead.
      Vector2 deflection{0, 0};
      const Camera* camera = Camera::Main();
      if (camera == nullptr) throw AutomationError("no camera to steer by");
      const Vector2 right = Flat(camera->GetTransform().Right()), forward = Flat(camera->GetTransform().Forward());
      // Solves h * right + v * forward = way by Cramer's rule. With right (0, -1), forward (1, 0)
      // and way (2, 0), det is 1, h is 0 and v is 2, which is scaled to (0, 1): stick fully
      // forward. A vertical view flattens `forward` to almost nothing, det nears 0 and there is no
      // solution.
      const float det = right.x * forward.y - right.y * forward.x;
      if (std::abs(det) < 1e-4f) throw AutomationError("the camera looks straight down: the stick cannot steer");
      // A way of almost no length has no direction, and scaling it would divide by zero; the
      // finger then rests at the centre. Otherwise the deflection is always full.
      if (glm::length(way) > 1e-4f) {
        deflection = {(way.x * forward.y - way.y * forward.x) / det, (right.x * way.y - right.y * way.x) / det};
        deflection /= glm::length(deflection);
      }
      Input::SimulatePointerMove(center + deflection * radius);
      Frame();
    }
  } catch (...) {
    // Catches exceptions out of the game's frames too. An interactive script goes on after a
    // failure, and the next command must not start with the finger still down.
    release();
    throw;
  }
  release();
}

void SceneDriver::WaitUntil(const std::string& nameOrPath, double seconds) {
  const int frames = FramesFor(seconds);
  // Looks before stepping, so an object that is already there costs no frame and 0 seconds means a
  // single look.
  for (int frame = 0; !Exists(nameOrPath); ++frame) {
    if (frame >= frames) {
      throw AutomationError("no active object answers to " + Quoted(nameOrPath) + " after " + std::to_string(frames) +
                            " frames");
    }
    Frame();
  }
}

void SceneDriver::Key(const std::string& name) {
  // Qualified because the member function Key hides the type of that name in here.
  const engine::Key key = KeyFromName(name);
  if (key == engine::Key::None) throw AutomationError("unknown key " + Quoted(name));
  Input::SimulateKeyDown(key);
  Input::SimulateKeyUp(key);
  Frame();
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
  StepFrames(FramesFor(seconds));
}

bool SceneDriver::Screenshot(const std::string& path) {
  Renderer* renderer = Renderer::Current();
  if (renderer == nullptr) return false;
  // Requested before the frame that is to be captured. True means that the request was made and a
  // frame ran; whether the file was written is not checked.
  renderer->RequestCapture(path);
  Frame();
  return true;
}

void SceneDriver::ExpectScene(const std::string& path) const {
  const std::string& active = _runtime.ActiveScene().Path();
  if (active != path) throw AutomationError("expected scene '" + path + "' but '" + active + "' is loaded");
}

std::string SceneDriver::Dump() const {
  return DumpScene(_runtime);
}

void SceneDriver::Quit() {
  _runtime.Quit();
}

bool SceneDriver::QuitRequested() const {
  return _runtime.QuitRequested();
}

}  // namespace engine
