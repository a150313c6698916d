/*
 * Saves a picture and its caption as a pair of files, then opens a sheet that tells the player
 * where they went. The pictures folder is tried first and a fallback folder second, with the same
 * picture bytes and the same base name for both. A SavedShare record carries the outcome:
 * SaveShare fills it, the sheet's title and message are worded from it, and ShareSheetView keeps a
 * copy for WriteState. Failed writes travel as text in that record, so the sheet also appears when
 * nothing could be saved.
 */
#include "Packages/Share/NativeShare.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/StateWriter.h"
#include "Engine/Platform/Application.h"
#include "Engine/Platform/Clock.h"
#include "Engine/Platform/PlatformSettings.h"
#include "Engine/Render/Texture.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PopIn.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiBuilder.h"
#include "Engine/UI/UiTheme.h"
#include "Packages/Share/PicturesFolder.h"

namespace share {

using engine::Color;
using engine::UiBuilder;
using engine::UiTheme;
using engine::Vector2;
namespace fs = std::filesystem;

namespace {

// Above the scenes' canvases and the shared dialog (500), below advertisements (1000).
constexpr int ShareCanvasSortOrder = 600;

/// "2026/03/05 12:00:00" as a file name can hold it: "2026-03-05 12.00.00".
std::string TimeForFileName() {
  std::string text = engine::FormatDateTime(engine::Clock::Now());
  for (char& c : text) {
    // A slash would split the name into folders, and some file systems refuse a colon in a name.
    if (c == '/') c = '-';
    if (c == ':') c = '.';
  }
  return text;
}

/// "stem.ext", else "stem (2).ext", "stem (3).ext", ... whichever is free in `folder` for both
/// extensions.
std::optional<std::string> FreeStem(const fs::path& folder, const std::string& stem) {
  // Testing both extensions keeps a picture and its caption under one stem, even if only one of an
  // earlier pair is still there. The numbers end at 999; after that the caller gets no name.
  for (int n = 1; n < 1000; ++n) {
    std::string candidate = n == 1 ? stem : stem + " (" + std::to_string(n) + ")";
    std::error_code error;
    if (!fs::exists(folder / (candidate + ".png"), error) && !fs::exists(folder / (candidate + ".txt"), error)) {
      return candidate;
    }
  }
  return std::nullopt;
}

/// Writes `bytes` to `path` through a temporary file renamed into place, so a full disk never
/// leaves half a file under the final name. The reason in `problem` when it fails.
bool WriteWhole(const fs::path& path, const std::string& bytes, std::string& problem) {
  // The temporary file sits beside its target ("a.png" goes through "a.png.part"), so the rename
  // stays within one folder and never has to copy between file systems.
  const fs::path part = path.string() + ".part";
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    if (!out) {
      problem = "cannot create " + path.filename().string();
      return false;
    }
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Pushes the buffered bytes out while the stream can still be tested. Left to the destructor,
    // a full disk would go unnoticed and the rename below would publish a short file.
    out.flush();
    if (!out) {
      problem = "cannot write " + path.filename().string();
      std::error_code ignored;
      fs::remove(part, ignored);
      return false;
    }
  }
  std::error_code error;
  fs::rename(part, path, error);
  if (error) {
    problem = "cannot write " + path.filename().string() + " (" + error.message() + ")";
    // Reuses `error`, which is fine only because its message has already been copied into
    // `problem`.
    fs::remove(part, error);
    return false;
  }
  return true;
}

// Empty when the file cannot be opened or read. A file of zero bytes gives an empty string
// instead, which callers treat as a picture that exists.
std::optional<std::string> ReadWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

/// The picture (when there is one) and the caption into `folder`; the reason in `problem` when
/// either cannot be written (nothing of that attempt is left behind then).
bool SaveInto(const fs::path& folder, const std::string& stem, const ShareContent& content,
              const std::optional<std::string>& picture, SavedShare& saved, std::string& problem) {
  std::error_code error;
  // A folder that already exists is no error here, so later shares pass straight through.
  fs::create_directories(folder, error);
  if (error) {
    problem = error.message();
    return false;
  }
  const std::optional<std::string> name = FreeStem(folder, stem);
  if (!name) {
    problem = "a thousand pictures of the same second are there already";
    return false;
  }
  const fs::path picturePath = folder / (*name + ".png");
  const fs::path captionPath = folder / (*name + ".txt");
  if (picture && !WriteWhole(picturePath, *picture, problem)) return false;
  std::string caption = content.text + "\n";
  if (!content.url.empty()) caption += content.url + "\n";
  if (!WriteWhole(captionPath, caption, problem)) {
    // The picture was written first, so it has to go again when its caption fails; otherwise the
    // fallback attempt would leave a lone picture behind here.
    if (picture) fs::remove(picturePath, error);
    return false;
  }
  // `saved` is filled in only after both files are in place, so a failed attempt hands it on
  // unchanged to the next one.
  saved.saved = true;
  saved.folder = folder;
  saved.picture = picture ? picturePath : fs::path();
  saved.caption = captionPath;
  return true;
}

/// A folder as the player knows it: the home folder as "~".
std::string ShownFolder(const fs::path& folder) {
  const char* home = std::getenv("HOME");
  const std::string text = folder.string();
  if (home != nullptr && *home != '\0') {
    const std::string prefix = home;
    if (text == prefix) return "~";
    // The added slash makes the match end at a folder boundary: with HOME "/home/me",
    // "/home/me/Pictures" becomes "~/Pictures" while "/home/me2/Pictures" stays whole.
    if (text.rfind(prefix + "/", 0) == 0) return "~" + text.substr(prefix.size());
  }
  return text;
}

std::string SheetTitle(const SavedShare& saved) {
  if (!saved.saved) return "Nothing could be saved";
  return saved.fellBack ? "Saved in the game's folder" : "Saved to your pictures";
}

std::string SheetMessage(const SavedShare& saved, const ShareContent& content) {
  if (!saved.saved) {
    std::string message = "The picture and its caption could not be written (" + saved.problem + ").";
    if (!content.image.empty()) message += " The picture stays in " + ShownFolder(content.image.parent_path()) + ".";
    return message;
  }
  const std::string where = ShownFolder(saved.folder);
  std::string message = saved.picture.empty()
                            ? "The screen could not be captured; the caption " + saved.caption.filename().string() +
                                  " is in " + where + "."
                            : saved.picture.filename().string() + " and its caption are in " + where + ".";
  // After a fallback, `problem` still holds the reason the pictures folder failed, so it is put in
  // front of the sentence that names the folder actually used.
  if (saved.fellBack) message = "Your pictures folder cannot be written (" + saved.problem + "). " + message;
  return message;
}

// A label hung from the top centre of its parent, so a more negative y places it lower. It is
// returned so the caller can style it further or keep it.
engine::Text* SheetText(engine::Transform& parent, const std::string& name, const std::string& text, float size,
                        Vector2 position, Vector2 box) {
  auto* label = UiBuilder::CreateText(parent, name, text, size, {0.5f, 1}, position, box);
  label->SetColor(UiTheme::Navy);
  label->SetRaycastTarget(false);
  return label;
}

engine::GameObject* BuildSheet(const SavedShare& saved, const ShareContent& content) {
  auto* canvas = UiBuilder::CreateCanvas("ShareCanvas", ShareCanvasSortOrder);
  auto& root = canvas->GetTransform();
  auto* sheet = engine::GameObject::Create("ShareSheet", &root);
  sheet->AddComponent<engine::RectTransform>()->Stretch();
  sheet->AddComponent<engine::Image>(Color::Hex(0x1F2A44, 0.55f));  // takes every touch
  auto* view = sheet->AddComponent<ShareSheetView>();
  view->saved = saved;
  view->link = content.url;
  view->text = content.text;

  auto* panel = UiBuilder::CreatePanel(sheet->GetTransform(), "Panel", {0.5f, 0.5f}, {0, 0}, {960, 1500});
  panel->GetGameObject().AddComponent<engine::PopIn>();
  auto& p = panel->GetTransform();
  SheetText(p, "Title", SheetTitle(saved), UiTheme::TitleSize * 0.7f, {0, -50}, {880, 100})->SetBold(true);

  // The picture as it was saved, kept in its proportions inside its frame.
  const fs::path shown = !saved.picture.empty() ? saved.picture : content.image;
  // Without a path, or when loading yields no texture, the sheet is built without a picture and
  // the other elements keep their places.
  if (engine::TexturePtr picture = shown.empty() ? nullptr : engine::Texture::LoadPng(shown.string())) {
    const float frameW = 560, frameH = 700;
    const float aspect = static_cast<float>(picture->Width()) / static_cast<float>(picture->Height());
    // The frame's own ratio is 560 / 700 = 0.8. A 1920x1080 picture (1.78) is wider, so it fills
    // the width and becomes 560x315; a 1080x1920 one (0.5625) fills the height and becomes about
    // 394x700.
    const Vector2 size = aspect > frameW / frameH ? Vector2{frameW, frameW / aspect} : Vector2{frameH * aspect, frameH};
    // Half of the unused height is added to the offset, which centres the picture in the frame: at
    // 315 high, y is -170 - 192.5 = -362.5.
    auto* image = UiBuilder::CreateElement(p, "Picture", {0.5f, 1}, {0, -170 - (frameH - size.y) / 2}, size)
                      ->GetGameObject()
                      .AddComponent<engine::Image>();
    image->SetTexture(picture);
    image->SetCornerRadius(18);
    image->SetShadow(true, 8, 18);
    image->SetRaycastTarget(false);
  }
  view->_message = SheetText(p, "Message", SheetMessage(saved, content), UiTheme::CaptionSize, {0, -900}, {880, 170});
  SheetText(p, "Caption", content.text, UiTheme::BodySize, {0, -1080}, {880, 80})->SetBold(true);
  if (!content.url.empty()) {
    auto* link = UiBuilder::CreateButton(p, "ShareLinkButton", content.url, {0.5f, 1}, {0, -1170}, {880, 110},
                                         engine::ButtonStyle::Secondary);
    if (auto* caption = link->GetTransform().Find("Text")) {
      auto* text = caption->GetGameObject().GetComponent<engine::Text>();
      text->SetFontSize(UiTheme::CaptionSize);
      text->SetColor(Color::Hex(0x2B6CB0));
    }
    // The handler runs long after this call, when `content` may be gone, so it captures its own
    // copy of the address.
    const std::string url = content.url;
    link->OnClick().Add([url] { engine::Application::OpenURL(url); });
  }
  auto* close = UiBuilder::CreateButton(p, "ShareCloseButton", "OK", {0.5f, 0}, {0, 50}, {420, 130});
  engine::Ref<engine::GameObject> canvasObject = &canvas->GetGameObject();
  // Destroys the canvas object, not just the sheet, since each share creates a canvas of its own.
  // The reference is tested first, so nothing is destroyed through an empty one.
  close->OnClick().Add([canvasObject] {
    if (canvasObject) engine::Object::Destroy(canvasObject.Get());
  });
  return sheet;
}

}  // namespace

// Looked up on each call instead of being kept in a static, so the settings follow whichever
// Runtime is current.
ShareSettings& ShareSettings::Current() {
  return engine::Runtime::Current().GetService<ShareSettings>();
}

SavedShare NativeShare::SaveShare(const ShareContent& content) {
  ShareSettings& settings = ShareSettings::Current();
  SavedShare saved;
  std::optional<std::string> picture;
  if (!content.image.empty()) {
    picture = ReadWhole(content.image);
    // An unreadable picture is only a warning: the caption is still saved, and `saved.picture`
    // stays empty to show that there was none.
    if (!picture) engine::Debug::LogWarning("No picture to share at " + content.image.string());
  }
  const std::string stem = settings.folderName + " " + TimeForFileName();

  fs::path pictures = settings.picturesFolder;
  if (pictures.empty()) pictures = UserPicturesFolder().value_or(fs::path());
  // This text stands only when no folder is known; if SaveInto is tried and fails, it replaces it
  // with its own reason.
  std::string problem = "there is no pictures folder";
  if (!pictures.empty() && SaveInto(pictures / settings.folderName, stem, content, picture, saved, problem)) {
    engine::Debug::Log("Shared into " + saved.folder.string());
    return saved;
  }
  engine::Debug::LogWarning("The pictures folder " + (pictures / settings.folderName).string() +
                            " cannot be written: " + problem);
  // Set before the second attempt because SaveInto does not touch this field, so the reason
  // survives a successful fallback and reaches the sheet.
  saved.problem = problem;
  fs::path fallback = settings.fallbackFolder;
  std::string fallbackProblem;
  // An exception while finding the data folder must not end the share. It leaves `fallback` empty,
  // which skips the second attempt and leads to the combined report below.
  try {
    if (fallback.empty()) fallback = engine::PlatformSettings::Current().DataFolder() / "Shared pictures";
  } catch (const std::exception& e) {
    fallbackProblem = e.what();
  }
  if (!fallback.empty() && SaveInto(fallback, stem, content, picture, saved, fallbackProblem)) {
    saved.fellBack = true;
    engine::Debug::Log("Shared into the game's folder " + saved.folder.string());
    return saved;
  }
  // Joins both reasons, the second with its folder: "<first>; <fallback folder>: <second>".
  saved.problem = problem + "; " + fallback.string() + ": " + fallbackProblem;
  engine::Debug::LogError("Nothing of the share could be written: " + saved.problem);
  return saved;
}

// Saving finishes before the sheet is built, so its wording and picture reflect what is really on
// disk. The returned object is the sheet, a child of the canvas that the OK button destroys.
engine::GameObject* NativeShare::Share(const ShareContent& content) {
  return BuildSheet(SaveShare(content), content);
}

void ShareSheetView::WriteState(engine::StateWriter& state) const {
  state.Bool("saved", saved.saved);
  state.Bool("fellBack", saved.fellBack);
  state.String("folder", saved.folder.string());
  state.String("picture", saved.picture.string());
  state.String("caption", saved.caption.string());
  state.String("link", link);
  // Read from the label itself, so the state reports the text on screen; it is left out while no
  // label has been set.
  if (_message) state.String("message", _message->GetText());
}

}  // namespace share
