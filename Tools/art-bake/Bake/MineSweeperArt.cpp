#include "Tools/art-bake/Bake/MineSweeperArt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "MineSweeper/LevelTable.h"
#include "Tools/art-bake/Bake/GlbWriter.h"
#include "Tools/art-bake/Bake/Palette.h"

namespace artbake {

namespace {

using engine::Color;
using engine::Vector3;

// The board's cells are 1 unit with 0.1 between them; the frame is 0.45 wide around them (as the
// game screen's camera expects), of which 0.1 is the dark well the cells lie in.
constexpr float MineCellStep = 1.1f;
constexpr float MineGap = 0.1f;
constexpr float MineFrameMargin = 0.45f;
constexpr float MineWellPadding = 0.1f;

constexpr Color MineRim = Color::Hex(0x253A5E);
constexpr Color MineRimLight = Color::Hex(0x3B5788);
constexpr Color MineRimDark = Color::Hex(0x1A2945);
constexpr Color MineWell = Color::Hex(0x17223A);
constexpr Color MineShadow = Color::Hex(0x8F5F3C);
constexpr Color MinePlank = Color::Hex(0xD29A66);
constexpr Color MinePlankAlt = Color::Hex(0xC98B5A);
constexpr Color MinePlankSeam = Color::Hex(0xA66F46);
constexpr Color MineGrain = Color::Hex(0xC08355);

engine::ModelPtr MineUnlitModel(const std::string& name, const MeshBatch& batch) {
  auto model = StaticModel(name, batch.Build(name, false), name);
  model->meshes.front().materials.front()->SetShaderName("Unlit");
  return model;
}

/// The frame of a board of `rows` x `columns` cells, centred on the board, its face towards -Z.
engine::ModelPtr BoardFrame(int rows, int columns) {
  const float cellsX = static_cast<float>(rows) * MineCellStep - MineGap;
  const float cellsY = static_cast<float>(columns) * MineCellStep - MineGap;
  const float outerX = cellsX + 2 * MineFrameMargin;
  const float outerY = cellsY + 2 * MineFrameMargin;
  const float rim = MineFrameMargin - MineWellPadding;
  MeshBatch b(1);
  // A shadow on the table, down and to the right.
  b.Box(Place({0.14f, -0.2f, 0.22f}), {outerX + 0.1f, outerY + 0.1f, 0.02f}, MineShadow);
  // The well the cells lie in, and the rim around it standing a little proud.
  b.Box(Place({0, 0, 0.1f}), {cellsX + 2 * MineWellPadding, cellsY + 2 * MineWellPadding, 0.16f}, MineWell);
  const float sideX = outerX * 0.5f - rim * 0.5f;
  const float sideY = outerY * 0.5f - rim * 0.5f;
  b.Box(Place({0, sideY, 0.05f}), {outerX, rim, 0.3f}, MineRim);
  b.Box(Place({0, -sideY, 0.05f}), {outerX, rim, 0.3f}, MineRim);
  b.Box(Place({-sideX, 0, 0.05f}), {rim, outerY - 2 * rim, 0.3f}, MineRim);
  b.Box(Place({sideX, 0, 0.05f}), {rim, outerY - 2 * rim, 0.3f}, MineRim);
  // Light along the outer top and left edges, shade along the bottom and right: a bevel.
  constexpr float Edge = 0.07f;
  b.Box(Place({0, outerY * 0.5f - Edge * 0.5f, -0.105f}), {outerX, Edge, 0.01f}, MineRimLight);
  b.Box(Place({-outerX * 0.5f + Edge * 0.5f, 0, -0.105f}), {Edge, outerY - 2 * Edge, 0.01f}, MineRimLight);
  b.Box(Place({0, -outerY * 0.5f + Edge * 0.5f, -0.105f}), {outerX, Edge, 0.01f}, MineRimDark);
  b.Box(Place({outerX * 0.5f - Edge * 0.5f, 0, -0.105f}), {Edge, outerY - 2 * Edge, 0.01f}, MineRimDark);
  const std::string name = "Frame_" + std::to_string(rows) + "x" + std::to_string(columns);
  return MineUnlitModel(name, b);
}

/// Planks running up and down, wide enough to fill any view of the board.
engine::ModelPtr Table() {
  constexpr float Width = 36;
  constexpr float Height = 36;
  constexpr float Plank = 1.8f;
  MeshBatch b(1);
  const int planks = static_cast<int>(Width / Plank);
  for (int i = 0; i < planks; ++i) {
    const float x = -Width * 0.5f + Plank * (static_cast<float>(i) + 0.5f);
    b.Box(Place({x, 0, 0.1f}), {Plank - 0.05f, Height, 0.2f}, i % 2 == 0 ? MinePlank : MinePlankAlt);
    b.Box(Place({x - Plank * 0.5f, 0, 0.1f}), {0.05f, Height, 0.19f}, MinePlankSeam);
    // A few grain streaks on each plank, never at the same place twice.
    for (int g = 0; g < 3; ++g) {
      const float gx =
          x - Plank * 0.3f + Plank * 0.3f * static_cast<float>(g) + 0.07f * static_cast<float>((i * 7 + g) % 3);
      const float length = 3.0f + static_cast<float>((i * 5 + g * 3) % 7);
      const float gy = -Height * 0.5f + static_cast<float>((i * 11 + g * 13) % 29) + length * 0.5f;
      b.Box(Place({gx, gy, -0.001f}), {0.03f, length, 0.002f}, MineGrain);
    }
  }
  return MineUnlitModel("Table", b);
}

/// A coral square ring just larger than a cell.
engine::ModelPtr Cursor() {
  constexpr float Outer = 1.18f;
  constexpr float Bar = 0.1f;
  MeshBatch b(1);
  const float side = Outer * 0.5f - Bar * 0.5f;
  b.Box(Place({0, side, 0}), {Outer, Bar, 0.02f}, palette::Coral);
  b.Box(Place({0, -side, 0}), {Outer, Bar, 0.02f}, palette::Coral);
  b.Box(Place({-side, 0, 0}), {Bar, Outer - 2 * Bar, 0.02f}, palette::Coral);
  b.Box(Place({side, 0, 0}), {Bar, Outer - 2 * Bar, 0.02f}, palette::Coral);
  return MineUnlitModel("Cursor", b);
}

struct LevelInk {
  float r, g, b;
};

/// How much of the pixel at (px, py) a rounded rectangle covers (pixel units, y down).
float RoundedCover(float px, float py, float x0, float y0, float x1, float y1, float radius) {
  const float cx = (x0 + x1) * 0.5f, cy = (y0 + y1) * 0.5f;
  const float hx = (x1 - x0) * 0.5f, hy = (y1 - y0) * 0.5f;
  const float qx = std::abs(px - cx) - hx + radius;
  const float qy = std::abs(py - cy) - hy + radius;
  const float outside = std::sqrt(std::max(qx, 0.0f) * std::max(qx, 0.0f) + std::max(qy, 0.0f) * std::max(qy, 0.0f));
  const float d = outside + std::min(std::max(qx, qy), 0.0f) - radius;
  return std::clamp(0.5f - d, 0.0f, 1.0f);
}

void PaintRounded(minesweeper::PixelImage& image, float x0, float y0, float x1, float y1, float radius, LevelInk ink) {
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const float a = RoundedCover(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, x0, y0, x1, y1, radius);
      if (a <= 0) continue;
      std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                                     static_cast<std::size_t>(x)) *
                                    4];
      const float da = static_cast<float>(p[3]) / 255.0f;
      const float out = a + da * (1 - a);
      const float channels[3] = {ink.r, ink.g, ink.b};
      for (int c = 0; c < 3; ++c) {
        const float below = static_cast<float>(p[c]) / 255.0f;
        const float mixed = out <= 0 ? 0 : (channels[c] * a + below * da * (1 - a)) / out;
        p[c] = static_cast<std::uint8_t>(std::lround(std::clamp(mixed, 0.0f, 1.0f) * 255));
      }
      p[3] = static_cast<std::uint8_t>(std::lround(out * 255));
    }
  }
}

constexpr LevelInk LevelNavy{0.145f, 0.227f, 0.369f};
constexpr LevelInk LevelSky{0.239f, 0.608f, 0.871f};
constexpr LevelInk LevelSkyLight{0.455f, 0.769f, 0.949f};

/// A stroke from (x0, y0) to (x1, y1) with round ends, as a rounded rectangle along an axis.
void PaintHand(minesweeper::PixelImage& image, float x0, float y0, float x1, float y1, float half, LevelInk ink) {
  PaintRounded(image, std::min(x0, x1) - half, std::min(y0, y1) - half, std::max(x0, x1) + half,
               std::max(y0, y1) + half, half, ink);
}

constexpr LevelInk ClockCream{1.0f, 0.965f, 0.886f};
constexpr LevelInk ClockCoral{1.0f, 0.435f, 0.38f};

}  // namespace

minesweeper::PixelImage DrawClockPicture(int size) {
  minesweeper::PixelImage image{size, size, std::vector<std::uint8_t>(static_cast<std::size_t>(size * size) * 4)};
  const float s = static_cast<float>(size);
  const float c = s * 0.5f;
  PaintRounded(image, s * 0.06f, s * 0.06f, s * 0.94f, s * 0.94f, s * 0.44f, LevelNavy);
  PaintRounded(image, s * 0.15f, s * 0.15f, s * 0.85f, s * 0.85f, s * 0.35f, ClockCream);
  // The hands at a quarter past twelve.
  PaintHand(image, c, c, c, s * 0.27f, s * 0.04f, LevelNavy);
  PaintHand(image, c, c, s * 0.68f, c, s * 0.04f, LevelNavy);
  PaintRounded(image, c - s * 0.06f, c - s * 0.06f, c + s * 0.06f, c + s * 0.06f, s * 0.06f, ClockCoral);
  return image;
}

minesweeper::PixelImage DrawLevelPicture(int level, int size) {
  const minesweeper::BoardInfo board = minesweeper::BoardSizeForLevel(level);
  minesweeper::PixelImage image{size, size, std::vector<std::uint8_t>(static_cast<std::size_t>(size * size) * 4)};
  const float s = static_cast<float>(size);
  const float pad = s * 0.08f;
  // The plate hugs the board's shape: wide boards give wide plates, tall ones tall plates.
  const float inner = s - 2 * pad;
  const float cell = inner / static_cast<float>(std::max(board.width, board.height));
  const float gap = cell * 0.14f;
  const float gridW = cell * static_cast<float>(board.width);
  const float gridH = cell * static_cast<float>(board.height);
  const float left = (s - gridW) * 0.5f, top = (s - gridH) * 0.5f;
  PaintRounded(image, left - pad * 0.6f, top - pad * 0.6f, left + gridW + pad * 0.6f, top + gridH + pad * 0.6f,
               s * 0.08f, LevelNavy);
  for (int i = 0; i < board.width; ++i) {
    for (int j = 0; j < board.height; ++j) {
      // Row 0 on the left, column 0 at the bottom, as the board lies on the table.
      const float x0 = left + cell * static_cast<float>(i) + gap * 0.5f;
      const float y0 = top + cell * static_cast<float>(board.height - 1 - j) + gap * 0.5f;
      PaintRounded(image, x0, y0, x0 + cell - gap, y0 + cell - gap, cell * 0.2f, LevelSky);
      PaintRounded(image, x0 + cell * 0.14f, y0 + cell * 0.1f, x0 + cell - gap - cell * 0.14f, y0 + cell * 0.3f,
                   cell * 0.1f, LevelSkyLight);
    }
  }
  return image;
}

std::vector<Recipe> MineSweeperRecipes() {
  std::vector<Recipe> recipes{ModelRecipe("Models/MineSweeper/Table", Table),
                              ModelRecipe("Models/MineSweeper/Cursor", Cursor),
                              {"Textures/MineSweeper/UI/clock.png", [] {
                                 const minesweeper::PixelImage image = DrawClockPicture(128);
                                 return EncodePng(image.width, image.height, image.rgba);
                               }}};
  for (int level = minesweeper::MinLevel; level <= minesweeper::MaxLevel; ++level) {
    const minesweeper::BoardInfo board = minesweeper::BoardSizeForLevel(level);
    recipes.push_back(
        ModelRecipe("Models/MineSweeper/Frame_" + std::to_string(board.width) + "x" + std::to_string(board.height),
                    [board] { return BoardFrame(board.width, board.height); }));
    recipes.push_back({"Textures/UI/LevelButton/lv" + std::to_string(level) + "_1.png", [level] {
                         const minesweeper::PixelImage image = DrawLevelPicture(level, 160);
                         return EncodePng(image.width, image.height, image.rgba);
                       }});
  }
  return recipes;
}

}  // namespace artbake
