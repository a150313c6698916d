/*
 * Resolves the path first and then hands it to the current renderer, so the warning logged by a
 * headless run names the final place too.
 */
#include "Engine/Render/ScreenCapture.h"

#include <filesystem>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Platform/PlatformSettings.h"
#include "Engine/Render/Renderer.h"

namespace engine {

std::string ScreenCapture::ResolvePath(const std::string& path) {
  const std::filesystem::path file(path);
  if (file.is_absolute()) return path;
  Runtime* runtime = Runtime::TryCurrent();
  auto* platform = runtime != nullptr ? runtime->FindService<PlatformSettings>() : nullptr;
  // Without a runtime, platform settings or a data folder there is nothing to join, so a relative
  // path is returned unchanged.
  if (platform == nullptr || platform->dataFolder.empty()) return path;
  return (platform->dataFolder / file).string();
}

void ScreenCapture::CaptureScreenshot(const std::string& path) {
  const std::string resolved = ResolvePath(path);
  Renderer* renderer = Renderer::Current();
  if (renderer == nullptr) {
    Debug::LogWarning("screen capture skipped (no renderer): " + resolved);
    return;
  }
  renderer->RequestCapture(resolved);
}

}  // namespace engine
