#pragma once
/// The game's one sans-serif family (it carries Japanese), found through fontconfig and opened
/// with SDL2_ttf at the pixel sizes asked for.
#include <map>
#include <string>
#include <string_view>
#include <utility>

struct _TTF_Font;

namespace engine {

/// Finds font files through fontconfig.
class FontLocator {
 public:
  /// The file of the best match for a fontconfig pattern ("sans-serif:lang=ja"); empty when
  /// fontconfig knows none.
  static std::string Find(std::string_view pattern);
  /// The file of a sans-serif font with Japanese glyphs (IPA Gothic on our machines), else any
  /// sans-serif font.
  static std::string JapaneseSans();
};

/// Open fonts by pixel size and weight; owns the SDL2_ttf library reference.
class FontLibrary {
 public:
  /// Opens the Japanese sans-serif family; throws std::runtime_error when no font can be found.
  FontLibrary();
  explicit FontLibrary(std::string path);
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  /// The font at `pixelSize` (clamped to 4..400); never null.
  _TTF_Font* Get(int pixelSize, bool bold = false);
  const std::string& Path() const { return _path; }
  /// Width in pixels of one line of `utf8` text.
  int MeasureWidth(std::string_view utf8, int pixelSize, bool bold = false);
  /// Distance between baselines of two lines.
  int LineHeight(int pixelSize, bool bold = false);

 private:
  std::string _path;
  std::map<std::pair<int, bool>, _TTF_Font*> _fonts;
};

}  // namespace engine
