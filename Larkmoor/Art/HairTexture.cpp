/*
 * Paints hair pictures in memory and resolves texture paths to them. ForPath matches a path
 * against the stem table, takes a colour from the character's look or from the colour table, and
 * hands it to Make, which fills the pixels. Pictures are not cached here, so each successful
 * ForPath call builds a new texture.
 */
#include "Larkmoor/Art/HairTexture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

#include "Larkmoor/Art/CharacterLook.h"

namespace larkmoor {
namespace {

using engine::Color;

// Words are matched exactly, including case. Raise the 16 with each new entry: too many entries do
// not compile, and too few leave an empty word in the table.
constexpr std::array<std::pair<std::string_view, Color>, 16> Colors = {{
    {"black", Color::Hex(0x2A2A3A)},
    {"brown", Color::Hex(0x7A4A2E)},
    {"red", Color::Hex(0xC8413B)},
    {"pink", Color::Hex(0xF58FB0)},
    {"blonde", Color::Hex(0xF2CF6E)},
    {"green", Color::Hex(0x4FA66A)},
    {"yellow", Color::Hex(0xF6D548)},
    {"silver", Color::Hex(0xC9CED8)},
    {"blue", Color::Hex(0x3F6FC4)},
    {"white", Color::Hex(0xF2F2F2)},
    {"purple", Color::Hex(0x8A5CC4)},
    {"orange", Color::Hex(0xF08A3C)},
    {"gray", Color::Hex(0x8A8F99)},
    {"grey", Color::Hex(0x8A8F99)},
    {"navy", Color::Hex(0x253A5E)},
    {"aqua", Color::Hex(0x5BC8D8)},
}};

// Each character's "default" colour is its own look's hair; the stems follow the table order.
struct StemLook {
  std::string_view stem;
  // The name cannot be derived from the stem: the "Honoko" folder goes with "Honoka".
  std::string_view character;
};
constexpr std::array<StemLook, 4> StemLooks = {{
    {"Aoi/Textures/f02_face_00", "Aoi"},
    {"Taichi/Textures/f01_face_00", "Taichi"},
    {"Satomi/Textures/f05_face_00", "Satomi"},
    {"Honoko/Textures/f01_face_00", "Honoka"},
}};

// A t of 0 gives a and 1 gives b; the result is opaque whatever the alpha of the inputs.
Color Mix(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

std::uint8_t Byte(float v) {
  // Clamping comes first because converting an out-of-range float to a byte is undefined. Adding
  // 0.5 rounds to nearest, so 0.5 becomes 128.
  return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

std::optional<Color> HairTexture::ColorOf(std::string_view colorWord) {
  for (const auto& [word, color] : Colors) {
    if (word == colorWord) return color;
  }
  return std::nullopt;
}

std::vector<std::string> HairTexture::ColorWords() {
  std::vector<std::string> words;
  for (const auto& entry : Colors) words.emplace_back(entry.first);
  return words;
}

const std::vector<std::string>& HairTexture::Stems() {
  static const std::vector<std::string> stems = [] {
    std::vector<std::string> all;
    for (const StemLook& s : StemLooks) all.emplace_back(s.stem);
    return all;
  }();
  return stems;
}

engine::TexturePtr HairTexture::Make(const Color& color) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(Width * Height * 4));
  const Color light = Mix(color, Color::White(), 0.22f);
  const Color dark = Mix(color, Color::Black(), 0.28f);
  const Color gloss = Mix(color, Color::White(), 0.55f);
  for (int y = 0; y < Height; ++y) {
    // Row 0 is the crown (texture v = 0): light on top, deepening towards the tips.
    const float v = static_cast<float>(y) / static_cast<float>(Height - 1);
    // The exponent below 1 darkens the upper part sooner: halfway down, the mix is already about
    // 0.57 dark.
    Color c = Mix(light, dark, std::pow(v, 0.8f));
    // The glossy ring of anime hair sits just below the crown, soft at both edges.
    const float band = std::exp(-std::pow((v - 0.16f) / 0.035f, 2.0f));
    for (int x = 0; x < Width; ++x) {
      // Gentle strand streaks across the band so the gloss is not a flat stripe.
      const float streak = 0.75f + 0.25f * std::cos(static_cast<float>(x) * 1.7f);
      // The band peaks at v = 0.16, near row 20, and drops to about 0.37 at a distance of 0.035.
      // The streak factor stays between 0.5 and 1, so the ring is never broken.
      const Color pixel = Mix(c, gloss, band * streak);
      const std::size_t i = static_cast<std::size_t>((y * Width + x) * 4);
      pixels[i] = Byte(pixel.r);
      pixels[i + 1] = Byte(pixel.g);
      pixels[i + 2] = Byte(pixel.b);
      pixels[i + 3] = 255;
    }
  }
  auto texture = std::make_shared<engine::Texture>(Width, Height, std::move(pixels));
  return texture;
}

engine::TexturePtr HairTexture::ForPath(std::string_view path) {
  for (const StemLook& s : StemLooks) {
    if (path.substr(0, s.stem.size()) != s.stem) continue;
    // For "Aoi/Textures/f02_face_00_h_blue" the rest is "_h_blue", and the colour word is "blue".
    const std::string_view rest = path.substr(s.stem.size());
    std::optional<Color> color;
    if (rest == "_h") {
      if (const CharacterLook* look = FindCharacterLook(s.character)) color = look->hairColor;
    } else if (rest.substr(0, 3) == "_h_") {
      color = ColorOf(rest.substr(3));
    }
    // Reached without a colour when the suffix has another form, the word is not in the table or
    // the character has no look.
    if (!color) return nullptr;
    auto texture = Make(*color);
    texture->SetName(std::string(path));
    return texture;
  }
  return nullptr;
}

}  // namespace larkmoor
