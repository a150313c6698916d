// The Reversi board on its table: the board's frame and base with the four star points, the
// felt squares (the match tints each one: plain, a legal move, under the finger), the two-faced
// disk, flat rings and frames for the extras, and the room around the table.
#include "Tools/art-bake/Bake/ReversiModels.h"

#include <cmath>
#include <numbers>
#include <string>

#include "Tools/art-bake/Bake/Palette.h"

namespace artbake {
// Named apart so that these helpers never meet the other generators' in a batch of sources.
namespace reversi_art {
namespace {

using engine::Color;
using engine::Vector3;

constexpr float Cell = 1.0f;
constexpr float HalfBoard = 4 * Cell;
constexpr float DiskRadius = 0.42f;
constexpr float DiskHalf = 0.08f;
constexpr Color Felt = Color::Hex(0x2E9E6E);
constexpr Color BoardBase = Color::Hex(0x1D4F3D);
constexpr Color Frame = Color::Hex(0xB97A4B);
constexpr Color FrameDeep = Color::Hex(0x8E5A36);
constexpr Color DarkFace = Color::Hex(0x222A3A);
constexpr Color LightFace = Color::Hex(0xFFF9EE);
constexpr Color TableTop = Color::Hex(0xE0B07C);
constexpr Color TableEdge = Color::Hex(0xC08A57);

/// A model of one node whose one material is `shader`, tinted `color` (the vertices are white
/// where the match tints the material, painted where they are not).
engine::ModelPtr Shape(const std::string& name, const MeshBatch& batch, const Color& color,
                       const char* shader = "Standard") {
  auto model = StaticModel(name, batch.Build(name, false), name);
  for (auto& material : model->meshes.front().materials) {
    material->SetColor(color);
    material->SetShaderName(shader);
  }
  return model;
}

/// A flat ring between `inner` and `outer` lying at `height`, facing up (a disc when `inner` is 0).
void Ring(MeshBatch& b, float inner, float outer, float height, int segments, const Color& color) {
  for (int i = 0; i < segments; ++i) {
    const float a0 = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
    const float a1 = 2 * std::numbers::pi_v<float> * static_cast<float>(i + 1) / static_cast<float>(segments);
    const Vector3 p0{inner * std::cos(a0), height, inner * std::sin(a0)};
    const Vector3 p1{outer * std::cos(a0), height, outer * std::sin(a0)};
    const Vector3 p2{outer * std::cos(a1), height, outer * std::sin(a1)};
    const Vector3 p3{inner * std::cos(a1), height, inner * std::sin(a1)};
    b.Triangle(p0, p2, p1, color);
    if (inner > 0) b.Triangle(p0, p3, p2, color);
  }
}

engine::ModelPtr Board() {
  MeshBatch b(1);
  // The base shows in the gaps between the squares; its top lies just under theirs.
  b.Box(Place({0, -0.2f, 0}), {2 * HalfBoard + 0.1f, 0.3f, 2 * HalfBoard + 0.1f}, BoardBase);
  const float rim = 0.32f;
  const float outer = 2 * HalfBoard + 2 * rim;
  for (const float side : {-1.0f, 1.0f}) {
    b.Box(Place({0, -0.13f, side * (HalfBoard + rim / 2)}), {outer, 0.3f, rim}, Frame);
    b.Box(Place({side * (HalfBoard + rim / 2), -0.13f, 0}), {rim, 0.3f, 2 * HalfBoard}, Frame);
    b.Box(Place({0, -0.34f, side * (HalfBoard + rim / 2)}), {outer + 0.06f, 0.12f, rim + 0.06f}, FrameDeep);
    b.Box(Place({side * (HalfBoard + rim / 2), -0.34f, 0}), {rim + 0.06f, 0.12f, 2 * HalfBoard}, FrameDeep);
  }
  // The four star points where the squares of the inner ring meet.
  for (const float x : {-2.0f, 2.0f}) {
    for (const float z : {-2.0f, 2.0f}) b.Cylinder(Place({x, 0.006f, z}), 0.075f, 0.075f, 0.012f, 12, BoardBase);
  }
  return Shape("Board", b, Color::White());
}

engine::ModelPtr Square() {
  MeshBatch b(1);
  b.Box(Place({0, -0.025f, 0}), {0.94f * Cell, 0.05f, 0.94f * Cell}, palette::White);
  return Shape("Square", b, Felt);
}

/// All 64 squares in one model, for boards that only stand on show (the title's).
engine::ModelPtr FeltGrid() {
  MeshBatch b(1);
  for (int x = 0; x < 8; ++x) {
    for (int z = 0; z < 8; ++z) {
      const Vector3 centre{(static_cast<float>(x) + 0.5f) * Cell - HalfBoard, -0.025f,
                           (static_cast<float>(z) + 0.5f) * Cell - HalfBoard};
      b.Box(Place(centre), {0.94f * Cell, 0.05f, 0.94f * Cell}, Felt);
    }
  }
  return Shape("FeltGrid", b, Color::White());
}

/// Dark face up at rest: the match turns it about x to show the light face.
engine::ModelPtr Disk() {
  MeshBatch b(1);
  b.Cylinder(Place({0, DiskHalf / 2, 0}), DiskRadius, DiskRadius - 0.03f, DiskHalf, 32, DarkFace);
  b.Cylinder(Place({0, -DiskHalf / 2, 0}), DiskRadius - 0.03f, DiskRadius, DiskHalf, 32, LightFace);
  return Shape("Disk", b, Color::White());
}

engine::ModelPtr LastMoveMarker() {
  MeshBatch b(1);
  Ring(b, DiskRadius + 0.01f, 0.465f, 0.004f, 40, palette::Coral);
  return Shape("LastMoveMarker", b, Color::White(), "Unlit");
}

engine::ModelPtr HintMarker() {
  MeshBatch b(1);
  Ring(b, 0.2f, 0.3f, 0.004f, 32, palette::Butter);
  Ring(b, 0.0f, 0.1f, 0.004f, 20, palette::Butter);
  return Shape("HintMarker", b, Color::White(), "Unlit");
}

engine::ModelPtr KeyboardCursor() {
  MeshBatch b(1);
  const float half = 0.47f * Cell, bar = 0.06f;
  for (const float side : {-1.0f, 1.0f}) {
    b.Box(Place({0, 0.012f, side * (half - bar / 2)}), {2 * half, 0.024f, bar}, palette::CoralDeep);
    b.Box(Place({side * (half - bar / 2), 0.012f, 0}), {bar, 0.024f, 2 * half - 2 * bar}, palette::CoralDeep);
  }
  return Shape("KeyboardCursor", b, Color::White(), "Unlit");
}

// --- the room ------------------------------------------------------------------------------------

engine::ModelPtr Floor() {
  MeshBatch b(1);
  // Boards of two shades of warm wood.
  for (int i = 0; i < 20; ++i) {
    const float z = -40.0f + 4.0f * static_cast<float>(i) + 2.0f;
    b.Box(Place({0, -0.05f, z}), {80, 0.1f, 3.96f}, i % 2 == 0 ? Color::Hex(0xD9B48A) : Color::Hex(0xCFA87E));
  }
  return Shape("Floor", b, Color::White());
}

engine::ModelPtr Rug() {
  MeshBatch b(1);
  Ring(b, 0.0f, 8.6f, 0.01f, 48, palette::Cream);
  Ring(b, 7.6f, 8.2f, 0.012f, 48, palette::Coral);
  Ring(b, 6.8f, 7.0f, 0.012f, 48, palette::Sky);
  return Shape("Rug", b, Color::White());
}

/// The wall behind the table: sky-blue paint over a cream skirting, and a wide window.
engine::ModelPtr Wall() {
  MeshBatch b(1);
  b.Box(Place({0, 15, 0.5f}), {90, 30, 1}, Color::Hex(0xA9DDF5));
  b.Box(Place({0, 0.6f, -0.05f}), {90, 1.2f, 0.2f}, palette::Cream);
  b.Box(Place({0, 9.5f, -0.05f}), {26, 9.4f, 0.2f}, palette::Cream);
  b.Box(Place({-6.35f, 9.5f, -0.1f}), {12.3f, 8.6f, 0.2f}, Color::Hex(0xDDF3FC));
  b.Box(Place({6.35f, 9.5f, -0.1f}), {12.3f, 8.6f, 0.2f}, Color::Hex(0xDDF3FC));
  b.Box(Place({0, 4.5f, -0.4f}), {27, 0.5f, 0.8f}, palette::Cream);
  return Shape("Wall", b, Color::White(), "Unlit");
}

/// Its top at the origin, its foot 6.4 below.
engine::ModelPtr Table() {
  MeshBatch b(1);
  b.Cylinder(Place({0, -0.2f, 0}), 7.4f, 7.4f, 0.4f, 56, TableTop);
  b.Cylinder(Place({0, -0.48f, 0}), 7.2f, 7.35f, 0.16f, 56, TableEdge);
  b.Cylinder(Place({0, -3.4f, 0}), 0.9f, 0.7f, 5.8f, 16, TableEdge);
  b.Cylinder(Place({0, -6.3f, 0}), 3.0f, 2.6f, 0.2f, 24, TableEdge);
  return Shape("Table", b, Color::White());
}

/// A bowl of disks of one colour.
engine::ModelPtr Bowl(const std::string& name, bool dark) {
  MeshBatch b(1);
  b.Cylinder(Place({0, 0.2f, 0}), 0.85f, 1.1f, 0.4f, 28, palette::Cream);
  b.Cylinder(Place({0, 0.41f, 0}), 0.9f, 0.9f, 0.02f, 28, palette::CreamShade);
  const Color top = dark ? DarkFace : LightFace;
  const Color under = dark ? LightFace : DarkFace;
  const Vector3 spots[] = {{-0.3f, 0.5f, -0.2f}, {0.32f, 0.52f, 0.1f}, {0.0f, 0.62f, 0.3f}, {-0.1f, 0.68f, -0.05f}};
  for (int i = 0; i < 4; ++i) {
    const engine::Matrix4x4 at = Place(spots[i], {static_cast<float>(i * 7 - 8), static_cast<float>(i * 40), 0});
    b.Cylinder(at * Place({0, DiskHalf / 2, 0}), DiskRadius, DiskRadius - 0.03f, DiskHalf, 24, top);
    b.Cylinder(at * Place({0, -DiskHalf / 2, 0}), DiskRadius - 0.03f, DiskRadius, DiskHalf, 24, under);
  }
  return Shape(name, b, Color::White());
}

}  // namespace
}  // namespace reversi_art

std::vector<Recipe> ReversiRecipes() {
  using namespace reversi_art;
  return {
      ModelRecipe("Models/Reversi/Board", Board),
      ModelRecipe("Models/Reversi/Square", Square),
      ModelRecipe("Models/Reversi/FeltGrid", FeltGrid),
      ModelRecipe("Models/Reversi/Disk", Disk),
      ModelRecipe("Models/Reversi/LastMoveMarker", LastMoveMarker),
      ModelRecipe("Models/Reversi/HintMarker", HintMarker),
      ModelRecipe("Models/Reversi/KeyboardCursor", KeyboardCursor),
      ModelRecipe("Models/Reversi/Floor", Floor),
      ModelRecipe("Models/Reversi/Rug", Rug),
      ModelRecipe("Models/Reversi/Wall", Wall),
      ModelRecipe("Models/Reversi/Table", Table),
      ModelRecipe("Models/Reversi/DarkBowl", [] { return Bowl("DarkBowl", true); }),
      ModelRecipe("Models/Reversi/LightBowl", [] { return Bowl("LightBowl", false); }),
  };
}

}  // namespace artbake
