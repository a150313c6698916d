#pragma once
/// The share sheet: hands a picture, a caption and a link to the system. On the desktop there is
/// no system sheet, so the picture and a text file with the caption and the link are written into
/// the user's pictures folder (in a folder named after the game), and a sheet over the screen
/// says where, with the link to open. A pictures folder that cannot be written loses nothing:
/// both go to the game's own data folder instead and the sheet says so.
///
///     share::NativeShare::Share({.text = caption, .url = link, .image = dataFolder / "screenshot2.png"});
#include <filesystem>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/RuntimeService.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace share {

/// What is shared.
struct ShareContent {
  std::string text;
  std::string url;
  /// The picture; a missing file shares the caption and link alone.
  std::filesystem::path image;
};

/// Where a share was written.
struct SavedShare {
  /// The caption (and the picture, when there was one) are on the disk.
  bool saved = false;
  /// The pictures folder could not be written; `folder` is the data folder's instead.
  bool fellBack = false;
  std::filesystem::path folder;
  /// The picture's copy; empty when there was no picture to copy.
  std::filesystem::path picture;
  /// The text file with the caption and the link.
  std::filesystem::path caption;
  /// Why the pictures folder (or both folders) could not be used; empty when all went well.
  std::string problem;
};

/// Where shares are written; tests and players can point it elsewhere.
class ShareSettings : public engine::RuntimeService {
 public:
  /// The pictures folder; empty for the desktop's own (UserPicturesFolder).
  std::filesystem::path picturesFolder;
  /// The folder inside it that holds the game's pictures.
  std::string folderName = "Larkmoor";
  /// Where shares go when the pictures folder cannot be written; empty for "Shared pictures" in
  /// the game's data folder.
  std::filesystem::path fallbackFolder;

  static ShareSettings& Current();
};

class NativeShare {
 public:
  /// Writes the share (SaveShare) and shows the sheet that tells the player where; returns the
  /// sheet's object ("ShareSheet").
  static engine::GameObject* Share(const ShareContent& content);
  /// Copies the picture and writes the caption and the link beside it, named after the game and
  /// the local time ("Larkmoor 2026-03-05 12.00.00.png" and ".txt"), without replacing a file
  /// that is there. Tries the pictures folder, then the fallback folder.
  static SavedShare SaveShare(const ShareContent& content);
};

/// The sheet over the screen after a share: what was written and where, the caption, the link
/// ("ShareLinkButton" opens it in the browser) and "ShareCloseButton".
class ShareSheetView : public engine::Component {
 public:
  SavedShare saved;  // NOLINT(readability-identifier-naming)
  std::string link;  // NOLINT(readability-identifier-naming)
  std::string text;  // NOLINT(readability-identifier-naming)

  /// "saved", "fellBack", "folder", "picture", "caption", "link" and "message" (what the sheet says).
  void WriteState(engine::StateWriter& state) const override;
  engine::Ref<engine::Text> _message;
};

}  // namespace share
