/*
 * Removes the previous picture, asks for a new one, waits frame by frame until the file appears,
 * then opens the share sheet with or without it. Share starts this as a coroutine, and _sharing
 * keeps a second one out until the sheet call is done, as both would use the same file name.
 */
#include "Larkmoor/Title/ShareService.h"

#include <filesystem>
#include <system_error>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/Application.h"
#include "Engine/Platform/PlatformSettings.h"
#include "Engine/Render/ScreenCapture.h"
#include "Larkmoor/Common/StoreAddresses.h"
#include "Packages/Share/NativeShare.h"

namespace larkmoor {

bool ShareService::Share() {
  if (_sharing) return false;
  _sharing = true;
  StartCoroutine(ShareScreenshot());
  return true;
}

engine::Routine ShareService::ShareScreenshot() {
  const std::filesystem::path path = engine::PlatformSettings::Current().DataFolder() / ScreenshotFileName;
  std::error_code error;
  // The old file must go first, or the wait below would end at once and the previous picture would
  // be shared.
  std::filesystem::remove(path, error);
  engine::ScreenCapture::CaptureScreenshot(ScreenshotFileName);
  double waited = 0;
  while (!std::filesystem::exists(path, error) && waited < CaptureTimeoutSeconds) {
    co_await engine::NextFrame();
    waited += engine::Time::DeltaTime();
  }
  if (!std::filesystem::exists(path, error)) {
    engine::Debug::LogWarning("The screenshot was not written; sharing without it");
    co_await engine::WaitForEndOfFrame();
    co_await engine::WaitForSeconds(1);
  }
  // A file can exist before it is fully written; this second gives the writing time to finish.
  co_await engine::WaitForSeconds(1);
  const bool japanese = engine::Application::SystemLanguage() == "Japanese";
  // The file is looked for once more here, so a picture that arrived after the timeout is still
  // sent.
  share::NativeShare::Share({.text = japanese ? JapaneseCaption : EnglishCaption,
                             .url = japanese ? StoreAddresses::ShareLinkJapanese : StoreAddresses::ShareLinkEnglish,
                             .image = std::filesystem::exists(path, error) ? path : std::filesystem::path()});
  _sharing = false;
}

}  // namespace larkmoor
