#include "Engine/Render/ScreenCapture.h"

#include "Engine/Core/Debug.h"
#include "Engine/Render/Renderer.h"

namespace engine {

void ScreenCapture::CaptureScreenshot(const std::string& path) {
  Renderer* renderer = Renderer::Current();
  if (renderer == nullptr) {
    Debug::LogWarning("screen capture skipped (no renderer): " + path);
    return;
  }
  renderer->RequestCapture(path);
}

}  // namespace engine
