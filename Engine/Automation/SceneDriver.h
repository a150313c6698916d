#pragma once
/// Plays a running game the way a player would, for scene tests and automation scripts: it
/// presses controls by object path or unique name, holds the on-screen stick, presses keys,
/// types, steps frames or seconds and takes screenshots. Every press goes through the event
/// system, so a control that is hidden, covered or disabled cannot be pressed.
#include <functional>
#include <stdexcept>
#include <string>

#include "Engine/Core/Math.h"

namespace engine {

class Runtime;
class GameObject;

/// A step the driver could not take (no such object, a name that is not unique, a covered control).
class AutomationError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Drives one runtime.
class SceneDriver {
 public:
  explicit SceneDriver(Runtime& runtime) : _runtime(runtime) {}

  /// Called before every frame the driver runs (the window pumps its events here).
  void SetBeforeFrame(std::function<void()> hook) { _beforeFrame = std::move(hook); }

  /// An active object by path from a scene root ("Canvas/Menu/StartButton") or by a name unique
  /// among the active objects; throws AutomationError naming what is wrong.
  GameObject& Find(const std::string& nameOrPath) const;
  /// Whether an active object answers to the name or path.
  bool Exists(const std::string& nameOrPath) const;

  /// Presses and releases the pointer on the centre of the element (two frames).
  void Click(const std::string& nameOrPath);
  /// Holds the on-screen stick deflected by (x, y) (each -1..1) for `seconds`, then lets go.
  void Stick(float x, float y, double seconds);
  /// Presses and releases a key by name ("space", "escape", "a", "f12").
  void Key(const std::string& name);
  /// Types text into the field that has the keyboard.
  void Type(const std::string& text);
  void StepFrames(int frames);
  void StepSeconds(double seconds);
  /// Writes the next frame to `path` as a PNG; false when nothing draws (headless).
  bool Screenshot(const std::string& path);
  /// Throws unless the active scene is `path`.
  void ExpectScene(const std::string& path) const;
  void Quit();

 private:
  void Frame();
  Vector2 CenterOf(GameObject& object) const;
  Runtime& _runtime;
  std::function<void()> _beforeFrame;
};

}  // namespace engine
