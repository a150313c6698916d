#pragma once
/// Plays a running game the way a player would, for scene tests and automation scripts: it
/// presses controls by object path or unique name, or a screen point, holds the on-screen
/// stick, walks the player along the navigation mesh, presses keys, types, steps frames or
/// seconds and takes screenshots. Every press goes through the event system and the body moves
/// only through its stick, so a control that is hidden, covered or disabled cannot be pressed
/// and nothing is teleported.
#include <functional>
#include <stdexcept>
#include <string>

#include "Engine/Core/Math.h"

namespace engine {

class Runtime;
class GameObject;
class VariableJoystick;

/// A step the driver could not take (no such object, a name that is not unique, a covered control).
class AutomationError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Drives one runtime.
class SceneDriver {
 public:
  /// The longest a single step may wait or hold (an hour of game time).
  static constexpr double MaxStepSeconds = 3600;

  explicit SceneDriver(Runtime& runtime) : _runtime(runtime) {}

  /// Called before every frame the driver runs (the window pumps its events here).
  void SetBeforeFrame(std::function<void()> hook) { _beforeFrame = std::move(hook); }

  /// An active object by path from a scene root ("Canvas/Menu/StartButton") or by a name unique
  /// among the active objects; throws AutomationError naming what is wrong.
  GameObject& Find(const std::string& nameOrPath) const;
  /// Whether an active object answers to the name or path.
  bool Exists(const std::string& nameOrPath) const;

  /// Presses and releases the pointer on the object (two frames): an interface element at its
  /// centre, an object of the 3D view at the main camera's screen point of its position. A
  /// disabled control, or one that something else covers, is an error that names the cover.
  void Click(const std::string& nameOrPath);
  /// Presses and releases the pointer at a screen point (pixels from the bottom-left).
  void ClickAt(Vector2 point);
  /// Holds the on-screen stick deflected by (x, y) (each -1..1) for `seconds`, then lets go.
  void Stick(float x, float y, double seconds);
  /// Walks the player (the object tagged "Player") to the object through the movement stick
  /// ("VariableJoystick"), along a path on the navigation mesh, until the body is within one
  /// unit of it or inside one of its trigger volumes. Throws when there is no path or when
  /// `seconds` of game time pass first.
  void WalkTo(const std::string& nameOrPath, double seconds = 60);
  /// Steps frames until an active object answers to the name or path; throws after `seconds`.
  void WaitUntil(const std::string& nameOrPath, double seconds = 10);
  /// Taps a key by name ("space", "escape", "a", "f12"): down and up between two frames, as a
  /// fast finger does; the input shows the press on one frame and the release on the next.
  void Key(const std::string& name);
  /// Types text into the field that has the keyboard.
  void Type(const std::string& text);
  void StepFrames(int frames);
  void StepSeconds(double seconds);
  /// Writes the next frame to `path` as a PNG; false when nothing draws (headless).
  bool Screenshot(const std::string& path);
  /// Throws unless the active scene is `path`.
  void ExpectScene(const std::string& path) const;
  /// The scene as one line of JSON (Engine/Automation/SceneDump.h).
  std::string Dump() const;
  void Quit();
  bool QuitRequested() const;

 private:
  void Frame();
  /// Frames that `seconds` of game time take at the fixed rate (checked: finite, 0..an hour).
  int FramesFor(double seconds) const;
  /// Where a finger would press the object, after checking that it takes the press there.
  Vector2 PressPoint(GameObject& object, const std::string& nameOrPath) const;
  void Tap(Vector2 point);
  /// The stick's centre and radius in pixels, after checking that a finger can reach it.
  void Reach(VariableJoystick& stick, Vector2& center, float& radius) const;
  Runtime& _runtime;
  std::function<void()> _beforeFrame;
};

}  // namespace engine
