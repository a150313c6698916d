#pragma once
/// Screenshots of the finished frame.
#include <string>

namespace engine {

/// Asks the renderer for a picture of the screen.
class ScreenCapture {
 public:
  /// Writes this frame's picture to `path` (PNG) once the frame is finished; a relative path is
  /// taken inside the game's data folder, as on a phone. Without a renderer (headless) nothing
  /// is written and a warning is logged.
  static void CaptureScreenshot(const std::string& path);
  /// Where CaptureScreenshot writes `path`.
  static std::string ResolvePath(const std::string& path);
};

}  // namespace engine
