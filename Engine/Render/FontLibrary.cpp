/*
 * Finds a font file through fontconfig and keeps one open SDL_ttf font for each size and weight
 * requested. Construction opens a first font at once, so an unusable path fails there and not at
 * the first drawing. Measuring goes through the same cache as Get. The library owns its fonts, so
 * returned pointers must not outlive it.
 */
#include "Engine/Render/FontLibrary.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <stdexcept>

namespace engine {

std::string FontLocator::Find(std::string_view pattern) {
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (config == nullptr) return {};
  std::string result;
  FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(std::string(pattern).c_str()));
  if (pat != nullptr) {
    // Fontconfig expects both substitutions before matching: the configured rules first, then
    // defaults for whatever is still unset.
    FcConfigSubstitute(config, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult res = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pat, &res);
    if (match != nullptr) {
      FcChar8* file = nullptr;
      // The returned string belongs to `match`, so it is copied before the pattern is destroyed.
      if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file != nullptr) {
        result = reinterpret_cast<const char*>(file);
      }
      FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
  }
  FcConfigDestroy(config);
  return result;
}

std::string FontLocator::JapaneseSans() {
  // The proportional IPA face reads better for English than the fixed-width one.
  for (const char* pattern : {"IPAPGothic:lang=ja", "sans-serif:lang=ja", "sans-serif"}) {
    std::string path = Find(pattern);
    if (!path.empty()) return path;
  }
  return {};
}

FontLibrary::FontLibrary() : FontLibrary(FontLocator::JapaneseSans()) {}

FontLibrary::FontLibrary(std::string path) : _path(std::move(path)) {
  if (_path.empty()) throw std::runtime_error("no sans-serif font found through fontconfig");
  if (TTF_Init() != 0) throw std::runtime_error(std::string("SDL_ttf could not start: ") + TTF_GetError());
  TTF_Font* probe = TTF_OpenFont(_path.c_str(), 16);
  if (probe == nullptr) {
    // The destructor does not run when a constructor throws, so the successful TTF_Init is
    // balanced here.
    TTF_Quit();
    throw std::runtime_error("font " + _path + " cannot be opened: " + TTF_GetError());
  }
  _fonts[{16, false}] = probe;
}

FontLibrary::~FontLibrary() {
  // Fonts have to be closed while SDL_ttf is still running, so TTF_Quit comes last.
  for (auto& [key, font] : _fonts) TTF_CloseFont(font);
  // TTF_Init/TTF_Quit count references, so other libraries of the process stay usable.
  TTF_Quit();
}

TTF_Font* FontLibrary::Get(int pixelSize, bool bold) {
  // Clamping before the key is built makes sizes 2 and 4 share one entry and limits the cache to
  // 397 sizes in two weights.
  pixelSize = std::clamp(pixelSize, 4, 400);
  auto key = std::pair{pixelSize, bold};
  auto found = _fonts.find(key);
  if (found != _fonts.end()) return found->second;
  TTF_Font* font = TTF_OpenFont(_path.c_str(), pixelSize);
  if (font == nullptr) throw std::runtime_error("font " + _path + " cannot be opened: " + TTF_GetError());
  // Bold is a style applied to the same file, and it changes the font object itself, so each
  // weight needs its own.
  if (bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  _fonts.emplace(key, font);
  return font;
}

int FontLibrary::MeasureWidth(std::string_view utf8, int pixelSize, bool bold) {
  if (utf8.empty()) return 0;
  int w = 0, h = 0;
  // SDL_ttf needs a terminating null, which a string_view does not promise.
  std::string text(utf8);
  // Text that cannot be measured counts as zero wide, but a font that cannot be opened still
  // throws from Get.
  if (TTF_SizeUTF8(Get(pixelSize, bold), text.c_str(), &w, &h) != 0) return 0;
  return w;
}

int FontLibrary::LineHeight(int pixelSize, bool bold) {
  return TTF_FontLineSkip(Get(pixelSize, bold));
}

}  // namespace engine
