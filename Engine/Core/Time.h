#pragma once
/// Frame time of the current runtime: fixed 1/30 s headless, measured (and capped) in a window.
#include <cstdint>

namespace engine {

class Time {
 public:
  static float DeltaTime();
  /// Seconds of frame time since the runtime started.
  static double ElapsedTime();
  static std::uint64_t FrameCount();
};

}  // namespace engine
