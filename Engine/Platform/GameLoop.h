#pragma once
/// Drives a runtime's frames: as fast as possible with the fixed frame time when headless, or
/// paced to the target frame rate with the measured (capped) frame time in a window.
#include <functional>

#include "Engine/Core/Runtime.h"

namespace engine {

struct GameLoopOptions {
  bool headless = true;
  /// Stop after this many frames; negative runs until quit.
  int maxFrames = -1;
  /// Longest frame time a window frame may report (a stall must not teleport the player).
  float maxDeltaTime = 0.1f;
  /// Called before each frame; false stops the loop (the window was closed).
  std::function<bool()> beforeFrame;
};

class GameLoop {
 public:
  GameLoop(Runtime& runtime, GameLoopOptions options) : _runtime(runtime), _options(std::move(options)) {}
  /// Runs until quit, the frame limit or the window closes; returns the frames run.
  int Run();

 private:
  Runtime& _runtime;
  GameLoopOptions _options;
};

}  // namespace engine
