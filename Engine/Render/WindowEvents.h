#pragma once
/// Turns the window's SDL events into the runtime's input: the left mouse button and the mouse
/// act as touch 0, touch screens give their fingers, keys and typed text go to the keyboard
/// state, and closing the window asks the game to stop.
#include "Engine/Core/Math.h"

namespace engine {

class InputState;
class Window;

/// Reads the window's events each frame.
class WindowEvents {
 public:
  /// Feeds every pending event to `input`; false once the window was closed. Mouse-wheel turns
  /// are added to `wheel` (notches; positive y away from the user) when it is given.
  static bool Pump(Window& window, InputState& input, Vector2* wheel = nullptr);
};

}  // namespace engine
