/*
 * Paints a square wood texture one pixel at a time and offers it as a single PNG recipe. A hash of
 * grid coordinates feeds smoothed noise, the noise bends and shades a sine wave of grain, and the
 * blended colour is rounded to bytes for EncodePng. Each pixel depends only on its own coordinates
 * and the constants, so there is no random state to seed or keep in order.
 */
#include "Tools/art-bake/Bake/GomokuPictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "Tools/art-bake/Bake/GlbWriter.h"

namespace artbake {
namespace {

constexpr float WoodPi = 3.14159265f;

// Unsigned arithmetic lets the products wrap instead of overflowing a signed int. Only the low 24
// bits are kept because a float holds those exactly, which gives 0 to 1 with both ends possible.
float WoodHash(int x, int y) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

/// Smooth value noise, 0..1.
float WoodNoise(float x, float y) {
  const int x0 = static_cast<int>(std::floor(x));
  const int y0 = static_cast<int>(std::floor(y));
  const float fx = x - static_cast<float>(x0);
  const float fy = y - static_cast<float>(y0);
  // These weights level off at 0 and 1 (0.25 becomes about 0.156), so neighbouring cells, which
  // share corner values, meet without a crease.
  const float sx = fx * fx * (3 - 2 * fx);
  const float sy = fy * fy * (3 - 2 * fy);
  const float top = WoodHash(x0, y0) + (WoodHash(x0 + 1, y0) - WoodHash(x0, y0)) * sx;
  const float bottom = WoodHash(x0, y0 + 1) + (WoodHash(x0 + 1, y0 + 1) - WoodHash(x0, y0 + 1)) * sx;
  return top + (bottom - top) * sy;
}

std::uint8_t WoodChannel(float value) {
  return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

std::vector<std::uint8_t> DrawBoardWood(int size) {
  // A smaller request still yields an 8 x 8 buffer, so the caller must encode with that side.
  size = std::max(size, 8);
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4);
  // Light and dark wood, and the grain lines' colour.
  const float light[3] = {0.95f, 0.80f, 0.52f};
  const float dark[3] = {0.84f, 0.63f, 0.34f};
  const float line[3] = {0.62f, 0.40f, 0.18f};
  for (int py = 0; py < size; ++py) {
    for (int px = 0; px < size; ++px) {
      const float u = static_cast<float>(px) / static_cast<float>(size);
      const float v = static_cast<float>(py) / static_cast<float>(size);
      // Straight grain running top to bottom, wavering a little.
      const float warp = 0.9f * std::sin(v * 2.7f + u * 1.9f) + 1.4f * WoodNoise(u * 5.0f, v * 1.2f);
      const float grain = u * 17.0f + warp;
      const float ring = 0.5f + 0.5f * std::sin(2 * WoodPi * grain);
      // The high power leaves only the wave's crests as narrow lines: a ring of 0.9 gives about
      // 0.23, while 0.5 gives almost nothing.
      const float thin = std::pow(ring, 14.0f);
      const float broad = WoodNoise(u * 3.0f + 7.0f, v * 0.8f);
      // Sampling 140 cells across but only 5 down stretches the noise into fine fibres along the
      // grain.
      const float streak = WoodNoise(u * 140.0f, v * 5.0f);
      // The weights add up to 0.52, so the wood moves at most about half way from light to dark.
      const float shade = std::clamp(0.30f * broad + 0.10f * streak + 0.12f * ring, 0.0f, 1.0f);
      auto* out =
          &pixels[(static_cast<std::size_t>(py) * static_cast<std::size_t>(size) + static_cast<std::size_t>(px)) * 4];
      for (int c = 0; c < 3; ++c) {
        const float wood = light[c] + (dark[c] - light[c]) * shade;
        out[c] = WoodChannel(wood + (line[c] - wood) * 0.22f * thin);
      }
      out[3] = 255;
    }
  }
  return pixels;
}

std::vector<Recipe> GomokuRecipes() {
  return {{"Textures/Gomoku/BoardWood.png", [] {
             constexpr int Size = 512;
             return EncodePng(Size, Size, DrawBoardWood(Size));
           }}};
}

}  // namespace artbake
