/*
 * Turns the looks JSON into a list of recipes, each of which paints and encodes one small gradient
 * picture when it is run. Parsing and colour checks happen while the list is built, so a malformed
 * looks file fails there and not in the middle of baking. The recipes carry their own colour and
 * share no state, so they can run in any order.
 */
#include "Tools/art-bake/Bake/HairPictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <utility>

#include "Tools/art-bake/Bake/GlbWriter.h"

namespace artbake {
namespace {

using engine::Color;

constexpr int Width = 16;
constexpr int Height = 128;

Color Mix(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

// Clamps before scaling because converting an out-of-range float to a byte is undefined; adding
// 0.5 rounds to nearest, so 0.5 becomes 128.
std::uint8_t Byte(float v) {
  return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

std::vector<std::uint8_t> HairPicture(const Color& color) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(Width * Height * 4));
  const Color light = Mix(color, Color::White(), 0.22f);
  const Color dark = Mix(color, Color::Black(), 0.28f);
  const Color gloss = Mix(color, Color::White(), 0.55f);
  for (int y = 0; y < Height; ++y) {
    // Row 0 is the crown (texture v = 0): light on top, deepening towards the tips.
    const float v = static_cast<float>(y) / static_cast<float>(Height - 1);
    // The exponent below 1 darkens the upper part a little sooner than a straight blend: half way
    // down, the mix is already about 0.57 dark.
    Color c = Mix(light, dark, std::pow(v, 0.8f));
    // The glossy ring of anime hair sits just below the crown, soft at both edges.
    const float band = std::exp(-std::pow((v - 0.16f) / 0.035f, 2.0f));
    for (int x = 0; x < Width; ++x) {
      // Gentle strand streaks across the band so the gloss is not a flat stripe.
      const float streak = 0.75f + 0.25f * std::cos(static_cast<float>(x) * 1.7f);
      const Color pixel = Mix(c, gloss, band * streak);
      const std::size_t i = static_cast<std::size_t>((y * Width + x) * 4);
      pixels[i] = Byte(pixel.r);
      pixels[i + 1] = Byte(pixel.g);
      pixels[i + 2] = Byte(pixel.b);
      pixels[i + 3] = 255;
    }
  }
  return EncodePng(Width, Height, pixels);
}

Color ParseColor(const nlohmann::json& value) {
  const std::string text = value.get<std::string>();
  // The length is tested first so that an empty text is never indexed. Short forms such as "#FFF"
  // and colours with an alpha pair are refused.
  if (text.size() != 7 || text[0] != '#') throw std::invalid_argument("a colour is \"#RRGGBB\", not " + text);
  return Color::Hex(static_cast<unsigned>(std::stoul(text.substr(1), nullptr, 16)));
}

}  // namespace

std::vector<Recipe> HairRecipes(const std::string& looks) {
  const auto data = nlohmann::json::parse(looks);
  std::vector<std::pair<std::string, Color>> words;
  // The colour words are parsed once, up front, because every character reuses the same list. A
  // missing key makes at() throw.
  for (const auto& [word, color] : data.at("hairColors").items()) words.emplace_back(word, ParseColor(color));
  std::vector<Recipe> recipes;
  for (const auto& character : data.at("characters")) {
    const std::string stem = character.at("hairTexture").get<std::string>();
    const Color own = ParseColor(character.at("colors").at("hair"));
    // The colour is captured by value because the recipe runs after this loop's variables are
    // gone.
    recipes.push_back({stem + "_h.png", [own] { return HairPicture(own); }});
    for (const auto& [word, color] : words) {
      // Each character gets one picture more than there are words: 3 characters and 4 words make
      // 15 recipes.
      recipes.push_back({stem + "_h_" + word + ".png", [color] { return HairPicture(color); }});
    }
  }
  return recipes;
}

}  // namespace artbake
