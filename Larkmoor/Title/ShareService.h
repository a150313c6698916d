#pragma once
/// The screenshot share: a picture of the screen as it is ("screenshot2.png" in the data
/// folder) handed to the share sheet with the game's caption and link, in Japanese on a Japanese
/// system and in English elsewhere. Lives for the whole run, so a share finishes even if the
/// scene changes meanwhile.
#include "Engine/Core/Routine.h"
#include "Shared/PersistentSingleton.h"

namespace larkmoor {

class ShareService : public shared::PersistentSingleton<ShareService> {
 public:
  static constexpr const char* ScreenshotFileName = "screenshot2.png";
  static constexpr const char* JapaneseCaption = "『Larkmoor』で撮影しました";
  static constexpr const char* EnglishCaption = "Taken with Larkmoor Games";
  /// The longest wait for the picture to be written before sharing without it.
  static constexpr double CaptureTimeoutSeconds = 5;

  /// Starts a share: the screen is captured at the end of this frame and the sheet opens a
  /// second or so later. A press while a share is under way is ignored (false).
  bool Share();
  bool IsSharing() const { return _sharing; }

 private:
  engine::Routine ShareScreenshot();

  bool _sharing = false;
};

}  // namespace larkmoor
