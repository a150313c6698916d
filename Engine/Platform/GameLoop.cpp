/*
 * Steps the runtime until a quit request, the frame limit or a false beforeFrame ends the loop.
 */
#include "Engine/Platform/GameLoop.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace engine {

int GameLoop::Run() {
  using clock = std::chrono::steady_clock;
  int frames = 0;
  auto last = clock::now();
  while (!_runtime.QuitRequested() && (_options.maxFrames < 0 || frames < _options.maxFrames)) {
    if (_options.beforeFrame && !_options.beforeFrame()) break;
    if (_options.headless) {
      _runtime.Step();
    } else {
      auto now = clock::now();
      float measured = std::chrono::duration<float>(now - last).count();
      last = now;
      // With the default cap, a two-second stall is reported as 0.1 s.
      _runtime.Step(std::clamp(measured, 0.0f, _options.maxDeltaTime));
      int target = _runtime.TargetFrameRate();
      if (target > 0) {
        // Counted from the frame's start, so work is included: at 50 fps, 5 ms of work leaves 15
        // ms of sleep.
        auto frameEnd = now + std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1.0 / target));
        std::this_thread::sleep_until(frameEnd);
      }
    }
    ++frames;
  }
  return frames;
}

}  // namespace engine
