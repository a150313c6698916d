#pragma once
/// Keys, the pointer and touches of the current runtime. The window (or a test) feeds events
/// with the Simulate/Feed calls; they take effect at the start of the next frame, so "down this
/// frame" reads the same everywhere in the frame. A key or finger changes at most once a frame:
/// a press and release that arrive between two frames give the press on the next frame and the
/// release on the one after, so a tap shorter than a frame is never lost. Positions are screen
/// pixels, origin bottom-left. The mouse acts as touch 0.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/RuntimeService.h"

namespace engine {

enum class Key : std::int32_t {
  None = 0,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  Up, Down, Left, Right,
  Space, Return, Escape, Backspace, Tab, Delete, Home, End,
  LeftShift, RightShift, LeftControl, RightControl,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Count
};

/// "a", "space", "escape", "up", "f12", ... as scripts and tests name keys; None when unknown.
Key KeyFromName(std::string name);

enum class TouchPhase : std::int32_t { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
  int fingerId = 0;
  Vector2 position{0.0f};
  Vector2 deltaPosition{0.0f};
  TouchPhase phase = TouchPhase::Began;
};

/// The per-runtime input state behind the Input facade.
class InputState : public RuntimeService {
 public:
  void OnInput() override;

  // Feeding (window events, tests, the automation driver).
  void FeedKey(Key key, bool down);
  void FeedPointerDown(int id, Vector2 position);
  void FeedPointerMove(int id, Vector2 position);
  void FeedPointerUp(int id, Vector2 position);
  void FeedText(const std::string& text);

  bool GetKey(Key key) const { return _keys[Index(key)]; }
  bool GetKeyDown(Key key) const { return _keys[Index(key)] && !_previousKeys[Index(key)]; }
  bool GetKeyUp(Key key) const { return !_keys[Index(key)] && _previousKeys[Index(key)]; }
  const std::vector<Touch>& Touches() const { return _touches; }
  Vector2 PointerPosition() const { return _pointerPosition; }
  const std::string& TextThisFrame() const { return _textThisFrame; }

 private:
  static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
  struct PendingEvent {
    enum class Kind { Key, Down, Move, Up, Text } kind;
    Key key = Key::None;
    bool down = false;
    int id = 0;
    Vector2 position{0.0f};
    std::string text;
  };

  std::vector<PendingEvent> _pending;
  std::array<bool, static_cast<std::size_t>(Key::Count)> _keys{};
  std::array<bool, static_cast<std::size_t>(Key::Count)> _previousKeys{};
  std::vector<Touch> _touches;
  Vector2 _pointerPosition{0.0f};
  std::string _textThisFrame;
};

class Input {
 public:
  static bool GetKey(Key key);
  static bool GetKeyDown(Key key);
  static bool GetKeyUp(Key key);
  /// -1, 0 or 1 from A/D and Left/Right ("Horizontal") or S/W and Down/Up ("Vertical").
  static float GetAxisRaw(const std::string& axis);

  static int TouchCount();
  static Touch GetTouch(int index);
  /// Button 0: any touch is down.
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vector2 MousePosition();
  /// Text typed this frame (for text fields).
  static const std::string& InputString();

  // For tests and the automation driver: events that take effect at the next frame.
  static void SimulateKeyDown(Key key);
  static void SimulateKeyUp(Key key);
  static void SimulatePointerDown(Vector2 position, int id = 0);
  static void SimulatePointerMove(Vector2 position, int id = 0);
  static void SimulatePointerUp(Vector2 position, int id = 0);
  static void SimulateText(const std::string& text);

  static InputState& State();
};

}  // namespace engine
