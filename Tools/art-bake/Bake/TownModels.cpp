// The town's buildings, trees and street furniture: each drawn on its own origin (its foot, the
// street side towards -Z unless said), placed by the town's layout file.
#include "Tools/art-bake/Bake/TownModels.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "Tools/art-bake/Bake/Palette.h"

namespace artbake {
namespace {

using engine::Color;
using engine::Vector3;
namespace p = palette;

Color Shade(const Color& c, float f) {
  return {c.r * f, c.g * f, c.b * f, c.a};
}

// The town's plan (the layout file places everything on it): the hedge runs round at +-Edge,
// the main street runs east-west south of the school, the side streets north-south.
constexpr float Edge = 49.0f;
constexpr float MainRoadZ = -16.0f;
constexpr float MainRoadHalf = 4.0f;
constexpr float SideRoadX = 31.0f;
constexpr float SideRoadHalf = 3.0f;
constexpr float PavementWidth = 2.5f;
constexpr float PavementHeight = 0.12f;
// The school grounds, walled, with the gate in the middle of the south wall.
constexpr float SchoolHalfWidth = 22.0f;
constexpr float SchoolSouth = -8.0f;
constexpr float SchoolNorth = 36.0f;
constexpr float GateHalf = 3.0f;

engine::ModelPtr Town(const std::string& name, const MeshBatch& batch) {
  return StaticModel(name, batch.Build(name, false), "Town");
}

/// A batch whose shapes are given in town coordinates and kept relative to `origin`.
MeshBatch Around(const Vector3& origin) {
  MeshBatch batch(1);
  batch.SetFrame(Place(-origin));
  return batch;
}

void Slab(MeshBatch& b, float x0, float z0, float x1, float z1, float y, float height, const Color& color) {
  b.Box(Place({(x0 + x1) * 0.5f, y + height * 0.5f, (z0 + z1) * 0.5f}), {x1 - x0, height, z1 - z0}, color);
}

// ---- what stands many times --------------------------------------------------------------------

/// A round-crowned tree one unit tall in proportion (the layout scales it).
engine::ModelPtr Tree(const std::string& name, const Color& leaf) {
  MeshBatch b(1);
  b.Cylinder(Place({0, 0.9f, 0}), 0.24f, 0.17f, 1.8f, 6, p::Trunk);
  b.Sphere(Place({0, 2.5f, 0}), 1.25f, 7, 5, leaf);
  b.Sphere(Place({0.55f, 3.2f, 0.2f}), 0.85f, 6, 4, Shade(leaf, 1.08f));
  b.Sphere(Place({-0.45f, 3.0f, -0.35f}), 0.75f, 6, 4, Shade(leaf, 0.94f));
  return Town(name, b);
}

engine::ModelPtr Bench() {
  MeshBatch b(1);
  b.Box(Place({0, 0.45f, 0}), {1.8f, 0.08f, 0.5f}, p::Wood);
  b.Box(Place({0, 0.78f, -0.24f}), {1.8f, 0.28f, 0.06f}, p::Wood);
  for (float x : {-0.75f, 0.75f}) {
    b.Box(Place({x, 0.22f, 0}), {0.08f, 0.44f, 0.46f}, p::Navy);
    b.Box(Place({x, 0.62f, -0.24f}), {0.08f, 0.5f, 0.06f}, p::Navy);
  }
  return Town("Bench", b);
}

engine::ModelPtr Lamp() {
  MeshBatch b(1);
  b.Cylinder(Place({0, 0.15f, 0}), 0.2f, 0.18f, 0.3f, 8, p::NavyDeep);
  b.Cylinder(Place({0, 1.9f, 0}), 0.08f, 0.06f, 3.5f, 6, p::Navy);
  b.Sphere(Place({0, 3.85f, 0}, {0, 0, 0}, {1, 1.2f, 1}), 0.3f, 8, 5, p::Lamp);
  b.Cylinder(Place({0, 4.25f, 0}), 0.34f, 0.05f, 0.25f, 8, p::Navy);
  return Town("Lamp", b);
}

/// A low kerbed bed of round blooms in the palette's accents, `colourOffset` turning the order.
engine::ModelPtr FlowerBed(const std::string& name, float length, int colourOffset) {
  const Color blooms[] = {p::Coral, p::Butter, p::Pink, p::White, p::Lilac};
  MeshBatch b(1);
  b.Box(Place({0, 0.15f, 0}), {length, 0.3f, 0.9f}, p::Kerb);
  b.Box(Place({0, 0.31f, 0}), {length - 0.2f, 0.04f, 0.7f}, Color::Hex(0x8A6A4F));
  const int count = static_cast<int>(length / 0.45f);
  for (int i = 0; i < count; ++i) {
    const float x = -length * 0.5f + 0.3f + static_cast<float>(i) * 0.45f;
    const float z = (i % 2 == 0 ? -0.15f : 0.15f);
    b.Sphere(Place({x, 0.45f, z}, {0, 0, 0}, {1, 0.8f, 1}), 0.17f, 6, 3, p::LeafDeep);
    b.Sphere(Place({x, 0.6f, z}), 0.1f, 6, 3, blooms[(i + colourOffset) % 5]);
  }
  return Town(name, b);
}

// ---- buildings ----------------------------------------------------------------------------------

struct HousePlan {
  Vector3 size;
  Color wall;
  Color roof;
  int variant;  // even ones have a chimney
};

/// The town's houses in the order its layout numbers them (House01 ...).
std::vector<HousePlan> Houses() {
  const Color walls[] = {Color::Hex(0xFFF1DC), Color::Hex(0xFDE2D6), Color::Hex(0xE4F0F6), Color::Hex(0xFFF6E0),
                         Color::Hex(0xEAE4F6)};
  const Color roofs[] = {p::CoralDeep, p::Navy, p::Teal, Color::Hex(0xC46B5A), Color::Hex(0x5A6FA8)};
  std::vector<HousePlan> houses;
  // Ten along the side streets, then three facing the plaza behind the shops.
  for (int i = 0; i < 10; ++i) {
    houses.push_back({{7.0f, 4.2f + static_cast<float>(i % 3) * 0.5f, 6.5f}, walls[i % 5], roofs[i % 5], i});
  }
  for (int i = 10; i < 13; ++i) {
    houses.push_back({{7.0f, 4.4f + static_cast<float>(i % 2) * 0.6f, 6.0f}, walls[i % 5], roofs[(i + 2) % 5], i});
  }
  // Four between the school wall and the side streets.
  houses.push_back({{5.0f, 4.0f, 6.0f}, walls[1], roofs[2], 1});
  houses.push_back({{5.0f, 4.4f, 6.0f}, walls[3], roofs[0], 2});
  houses.push_back({{5.0f, 4.6f, 6.0f}, walls[4], roofs[3], 3});
  houses.push_back({{5.0f, 4.0f, 6.0f}, walls[0], roofs[1], 4});
  return houses;
}

/// A gabled house whose door and windows face -Z.
engine::ModelPtr House(const std::string& name, const HousePlan& plan) {
  MeshBatch b(1);
  auto part = [&](const Vector3& local, const Vector3& s, const Color& color, const Vector3& euler = {0, 0, 0}) {
    b.Box(Place(local, euler), s, color);
  };
  const float w = plan.size.x, h = plan.size.y, d = plan.size.z;
  const Color& wall = plan.wall;
  const Color& roof = plan.roof;
  part({0, h * 0.5f, 0}, {w, h, d}, wall);
  part({0, 0.15f, 0}, {w + 0.1f, 0.3f, d + 0.1f}, Shade(wall, 0.85f));
  // The roof: a box turned 45 degrees about the ridge; its lower half hides in the walls and
  // its edges stand out as eaves.
  const float span = d * 0.5f + 0.45f;
  part({0, h, 0}, {w + 0.6f, span * 1.4142f, span * 1.4142f}, roof, {45, 0, 0});
  const float front = -d * 0.5f - 0.03f;
  part({-w * 0.22f, 1.05f, front}, {1.0f, 2.1f, 0.08f}, Shade(roof, 0.8f));
  part({-w * 0.22f, 2.3f, front - 0.25f}, {1.5f, 0.1f, 0.6f}, p::White);
  for (float x : {w * 0.18f, w * 0.36f}) {
    if (x > w * 0.5f - 0.6f) continue;
    part({x, 1.7f, front}, {1.0f, 1.0f, 0.08f}, p::White);
    part({x, 1.7f, front - 0.02f}, {0.8f, 0.8f, 0.08f}, p::Glass);
  }
  part({0, h - 0.9f, front}, {0.9f, 0.7f, 0.08f}, p::White);
  part({0, h - 0.9f, front - 0.02f}, {0.7f, 0.5f, 0.08f}, p::GlassDeep);
  if (plan.variant % 2 == 0) part({w * 0.3f, h + d * 0.35f, d * 0.15f}, {0.6f, 1.6f, 0.6f}, Shade(wall, 0.7f));
  // A little front garden hedge.
  part({w * 0.25f, 0.35f, front - 1.4f}, {w * 0.45f, 0.7f, 0.5f}, p::Hedge);
  return Town(name, b);
}

struct ShopPlan {
  float width;
  float height;
  Color wall;
  Color awning;
};

/// The row of shops along the main street, west to east.
std::vector<ShopPlan> Shops() {
  return {
      {7.5f, 4.4f, Color::Hex(0xFFE0B8), p::Coral},     {8.0f, 5.4f, Color::Hex(0xDDEFF2), p::Teal},
      {7.5f, 4.2f, Color::Hex(0xFFF4D6), p::CoralDeep}, {9.0f, 5.6f, Color::Hex(0xF4E1F0), p::Lilac},
      {7.0f, 4.4f, Color::Hex(0xFFE9C7), p::Butter},    {7.0f, 5.0f, Color::Hex(0xE3F1DC), Color::Hex(0x3FA36B)},
  };
}

/// A shop facing +Z (north, onto the main street) under a striped awning.
engine::ModelPtr Shop(const std::string& name, const ShopPlan& plan) {
  MeshBatch b(1);
  const float width = plan.width, height = plan.height, depth = 7.0f;
  const Color& wall = plan.wall;
  const Color& awning = plan.awning;
  const float front = depth * 0.5f + 0.03f;
  b.Box(Place({0, height * 0.5f, 0}), {width, height, depth}, wall);
  b.Box(Place({0, height + 0.15f, 0}), {width + 0.2f, 0.3f, depth + 0.2f}, Shade(wall, 0.82f));
  b.Box(Place({-width * 0.15f, 1.4f, front}), {width * 0.5f, 1.8f, 0.08f}, p::Glass);
  b.Box(Place({-width * 0.15f, 0.4f, front}), {width * 0.52f, 0.8f, 0.1f}, Shade(wall, 0.8f));
  b.Box(Place({width * 0.28f, 1.1f, front}), {1.2f, 2.2f, 0.08f}, p::Navy);
  const int stripes = static_cast<int>(width / 0.8f);
  for (int i = 0; i < stripes; ++i) {
    const float x = -width * 0.5f + (static_cast<float>(i) + 0.5f) * width / static_cast<float>(stripes);
    b.Box(Place({x, 2.75f, front + 0.55f}, {-22, 0, 0}), {width / static_cast<float>(stripes) + 0.01f, 0.08f, 1.3f},
          i % 2 == 0 ? awning : p::White);
  }
  // The sign board above the awning.
  b.Box(Place({0, 3.7f, front + 0.05f}), {width * 0.6f, 0.8f, 0.12f}, p::White);
  b.Box(Place({0, 3.7f, front + 0.1f}), {width * 0.52f, 0.5f, 0.06f}, awning);
  if (height > 4.6f) {
    for (float x : {-width * 0.25f, width * 0.25f}) {
      b.Box(Place({x, height - 1.1f, front}), {1.4f, 1.1f, 0.08f}, p::White);
      b.Box(Place({x, height - 1.1f, front + 0.02f}), {1.2f, 0.9f, 0.08f}, p::GlassDeep);
    }
  }
  return Town(name, b);
}

/// A booth for one of the board and puzzle games: a coloured pad with a sign 2 units behind it.
engine::ModelPtr GatePad(const std::string& name, const Color& color, const Color& board) {
  MeshBatch b(1);
  b.Cylinder(Place({0, 0.06f, 0}), 1.6f, 1.6f, 0.06f, 16, p::White);
  b.Cylinder(Place({0, 0.08f, 0}), 1.35f, 1.35f, 0.06f, 16, color);
  const Vector3 sign{0, 0, 2.0f};
  b.Cylinder(Place(sign + Vector3{0, 1.0f, 0}), 0.07f, 0.07f, 2.0f, 6, p::Navy);
  b.Box(Place(sign + Vector3{0, 2.1f, -0.05f}), {1.4f, 0.9f, 0.1f}, color);
  b.Box(Place(sign + Vector3{0, 2.1f, -0.11f}), {1.1f, 0.6f, 0.04f}, board);
  return Town(name, b);
}

// ---- what stands once --------------------------------------------------------------------------

engine::ModelPtr Ground() {
  MeshBatch g(1);
  Slab(g, -Edge - 3, -Edge - 3, Edge + 3, Edge + 3, -0.2f, 0.2f, p::Grass);
  // Streets, their centre dashes and the pavements beside them (a kerb's step up).
  Slab(g, -Edge, MainRoadZ - MainRoadHalf, Edge, MainRoadZ + MainRoadHalf, 0, 0.03f, p::Road);
  for (float x = -Edge + 2; x < Edge - 2; x += 4) {
    if (std::abs(std::abs(x + 1) - SideRoadX) < SideRoadHalf + 1) continue;
    Slab(g, x, MainRoadZ - 0.12f, x + 2, MainRoadZ + 0.12f, 0.03f, 0.01f, p::White);
  }
  // A zebra crossing from the gate to the shops.
  for (int i = 0; i < 7; ++i) {
    const float x = -3.0f + static_cast<float>(i);
    Slab(g, x, MainRoadZ - MainRoadHalf + 0.6f, x + 0.5f, MainRoadZ + MainRoadHalf - 0.6f, 0.03f, 0.01f, p::White);
  }
  for (float side : {-1.0f, 1.0f}) {
    const float x = SideRoadX * side;
    Slab(g, x - SideRoadHalf, -Edge, x + SideRoadHalf, Edge, 0, 0.03f, p::Road);
    for (float z = -Edge + 2; z < Edge - 2; z += 4) {
      if (std::abs(z + 1 - MainRoadZ) < MainRoadHalf + 1) continue;
      Slab(g, x - 0.12f, z, x + 0.12f, z + 2, 0.03f, 0.01f, p::White);
    }
    // Pavements on both sides of the side street, broken where the main street crosses.
    for (float edge : {-1.0f, 1.0f}) {
      const float x0 = x + edge * SideRoadHalf, x1 = x0 + edge * PavementWidth;
      Slab(g, std::min(x0, x1), -Edge, std::max(x0, x1), MainRoadZ - MainRoadHalf, 0, PavementHeight, p::Pavement);
      Slab(g, std::min(x0, x1), MainRoadZ + MainRoadHalf, std::max(x0, x1), Edge, 0, PavementHeight, p::Pavement);
    }
  }
  for (float edge : {-1.0f, 1.0f}) {
    const float z0 = MainRoadZ + edge * MainRoadHalf, z1 = z0 + edge * PavementWidth;
    for (auto [x0, x1] :
         {std::pair{-Edge, -SideRoadX - SideRoadHalf}, std::pair{-SideRoadX + SideRoadHalf, SideRoadX - SideRoadHalf},
          std::pair{SideRoadX + SideRoadHalf, Edge}}) {
      Slab(g, x0, std::min(z0, z1), x1, std::max(z0, z1), 0, PavementHeight, p::Pavement);
    }
  }
  // The schoolyard and the path from the gate to the entrance.
  Slab(g, -SchoolHalfWidth + 0.4f, SchoolSouth + 0.4f, SchoolHalfWidth - 0.4f, 17.5f, 0, 0.04f, p::Sand);
  Slab(g, -2.5f, SchoolSouth - 0.6f, 2.5f, 15.5f, 0, 0.06f, Color::Hex(0xDDAA8C));
  for (float z = SchoolSouth; z < 15.0f; z += 1.5f) {
    Slab(g, -2.5f, z, 2.5f, z + 0.08f, 0.06f, 0.005f, Color::Hex(0xD9A283));
  }
  // The running track's white lines round the yard.
  for (float r : {9.0f, 10.0f}) {
    for (int k = 0; k < 24; ++k) {
      const float a = 6.2831853f * static_cast<float>(k) / 24.0f;
      g.Box(Place({std::sin(a) * r * 1.45f, 0.05f, 5.0f + std::cos(a) * r * 0.55f}, {0, a * 57.29578f + 90, 0}),
            {0.12f, 0.01f, r * 0.34f}, p::White);
    }
  }
  return Town("Ground", g);
}

engine::ModelPtr Pond() {
  MeshBatch g(1);
  g.Cylinder(Place({0, 0.03f, 0}, {0, 0, 0}, {1, 1, 1.4f}), 4.2f, 4.2f, 0.06f, 14, p::Kerb);
  g.Cylinder(Place({0, 0.05f, 0}, {0, 0, 0}, {1, 1, 1.4f}), 3.7f, 3.7f, 0.06f, 14, p::Water);
  return Town("Pond", g);
}

engine::ModelPtr Fountain() {
  // In the plaza behind the gap in the row of shops.
  MeshBatch b(1);
  b.Cylinder(Place({0, 0.05f, 0}), 3.4f, 3.4f, 0.1f, 16, p::Pavement);
  b.Cylinder(Place({0, 0.35f, 0}), 1.8f, 1.8f, 0.6f, 14, p::CreamShade);
  b.Cylinder(Place({0, 0.62f, 0}), 1.55f, 1.55f, 0.1f, 14, p::Water);
  b.Cylinder(Place({0, 1.2f, 0}), 0.25f, 0.18f, 1.4f, 8, p::CreamShade);
  b.Sphere(Place({0, 2.0f, 0}, {0, 0, 0}, {1, 0.6f, 1}), 0.5f, 8, 5, p::Water);
  return Town("Fountain", b);
}

/// The main building (three floors, its windows looking south over the yard) with the clock
/// tower and the entrance in front of its middle; origin at the building's centre.
engine::ModelPtr SchoolBuilding() {
  MeshBatch b = Around({0, 0, 22});
  const float x0 = -18, x1 = 18, z0 = 18, z1 = 26, height = 10;
  Slab(b, x0, z0, x1, z1, 0, height, p::Cream);
  Slab(b, x0 - 0.2f, z0 - 0.2f, x1 + 0.2f, z1 + 0.2f, height, 0.5f, p::CoralDeep);
  Slab(b, x0 - 0.1f, z0 - 0.1f, x1 + 0.1f, z1 + 0.1f, 0, 0.5f, p::CreamShade);
  for (int floor = 0; floor < 3; ++floor) {
    const float y = 1.6f + 3.2f * static_cast<float>(floor);
    Slab(b, x0 - 0.05f, z0 - 0.12f, x1 + 0.05f, z0, y - 0.55f, 0.14f, p::Coral);
    for (float x = x0 + 2.0f; x < x1 - 1.0f; x += 3.0f) {
      if (std::abs(x + 1.0f) < 3.0f) continue;  // the tower stands in front of the middle
      Slab(b, x, z0 - 0.1f, x + 2.0f, z0, y, 1.7f, p::White);
      Slab(b, x + 0.15f, z0 - 0.14f, x + 1.85f, z0, y + 0.15f, 1.4f, p::Glass);
      Slab(b, x + 0.95f, z0 - 0.18f, x + 1.05f, z0, y + 0.15f, 1.4f, p::White);
    }
  }
  const float tx = 2.6f, tz0 = 15.5f, tz1 = 21.0f, towerTop = 15.0f;
  Slab(b, -tx, tz0, tx, tz1, 0, towerTop, p::Cream);
  Slab(b, -tx - 0.25f, tz0 - 0.25f, tx + 0.25f, tz1 + 0.25f, towerTop, 0.5f, p::CoralDeep);
  Slab(b, -tx - 0.1f, tz0 - 0.1f, tx + 0.1f, tz1 + 0.1f, 10.0f, 0.35f, p::Coral);
  b.Cylinder(Place({0, towerTop + 2.6f, (tz0 + tz1) * 0.5f}, {0, 45, 0}), (tx + 0.4f) * 1.4142f, 0.0f, 4.6f, 4,
             p::Coral);
  b.Sphere(Place({0, towerTop + 5.1f, (tz0 + tz1) * 0.5f}), 0.3f, 8, 5, p::Butter);
  // The clock: a white face in a navy ring, twelve marks and the hands at ten past ten.
  const Vector3 clock{0, 12.6f, tz0 - 0.05f};
  b.Cylinder(Place(clock, {-90, 0, 0}), 1.75f, 1.75f, 0.12f, 20, p::Navy);
  b.Cylinder(Place(clock - Vector3{0, 0, 0.08f}, {-90, 0, 0}), 1.5f, 1.5f, 0.08f, 20, p::White);
  for (int k = 0; k < 12; ++k) {
    const float a = 6.2831853f * static_cast<float>(k) / 12.0f;
    b.Box(Place(clock + Vector3{std::sin(a) * 1.25f, std::cos(a) * 1.25f, -0.14f}, {0, 0, -a * 57.29578f}),
          {0.1f, k % 3 == 0 ? 0.32f : 0.18f, 0.04f}, p::Navy);
  }
  b.Box(Place(clock + Vector3{0, 0, -0.18f}, {0, 0, -60}) * Place({0, 0.4f, 0}), {0.14f, 0.8f, 0.04f}, p::NavyDeep);
  b.Box(Place(clock + Vector3{0, 0, -0.2f}, {0, 0, 60}) * Place({0, 0.55f, 0}), {0.1f, 1.1f, 0.04f}, p::NavyDeep);
  b.Sphere(Place(clock + Vector3{0, 0, -0.22f}), 0.12f, 8, 4, p::Coral);
  // Tower windows and the glass entrance doors under a canopy.
  for (int floor = 0; floor < 2; ++floor) {
    const float y = 4.6f + 3.0f * static_cast<float>(floor);
    Slab(b, -1.0f, tz0 - 0.1f, 1.0f, tz0, y, 1.8f, p::White);
    Slab(b, -0.85f, tz0 - 0.14f, 0.85f, tz0, y + 0.15f, 1.5f, p::Glass);
  }
  Slab(b, -1.8f, tz0 - 0.1f, 1.8f, tz0, 0, 2.8f, p::White);
  Slab(b, -1.6f, tz0 - 0.16f, 1.6f, tz0, 0, 2.6f, p::GlassDeep);
  Slab(b, -0.04f, tz0 - 0.2f, 0.04f, tz0, 0, 2.6f, p::White);
  Slab(b, -2.4f, tz0 - 2.0f, 2.4f, tz0, 3.0f, 0.25f, p::CoralDeep);
  for (float x : {-2.2f, 2.2f}) Slab(b, x - 0.12f, tz0 - 1.9f, x + 0.12f, tz0 - 1.66f, 0, 3.0f, p::White);
  return Town("SchoolBuilding", b);
}

/// The gym with its rounded roof line; origin at its centre.
engine::ModelPtr Gym() {
  MeshBatch b = Around({16, 0, 9});
  Slab(b, 12, 4, 20, 14, 0, 5.5f, Color::Hex(0xEBD9C0));
  b.Cylinder(Place({16, 5.5f, 9}, {0, 0, 90}, {1, 1, 1.0f}) * Place({0, 0, 0}, {0, 0, 0}, {0.35f, 1, 1}), 5.2f, 5.2f,
             8.6f, 12, p::Teal);
  Slab(b, 11.9f, 6.5f, 12, 11.5f, 0, 3.0f, p::Navy);
  return Town("Gym", b);
}

/// The wall round the school grounds, the gate's pillars, arch and sign; origin at the grounds'
/// centre.
engine::ModelPtr SchoolWalls() {
  MeshBatch b = Around({0, 0, (SchoolSouth + SchoolNorth) * 0.5f});
  const float wallHeight = 1.2f, wallThick = 0.4f;
  auto wall = [&](float ax0, float az0, float ax1, float az1) {
    Slab(b, ax0, az0, ax1, az1, 0, wallHeight, p::Cream);
    Slab(b, ax0 - 0.06f, az0 - 0.06f, ax1 + 0.06f, az1 + 0.06f, wallHeight, 0.14f, p::Coral);
  };
  wall(-SchoolHalfWidth, SchoolSouth - wallThick, -GateHalf - 0.45f, SchoolSouth);
  wall(GateHalf + 0.45f, SchoolSouth - wallThick, SchoolHalfWidth, SchoolSouth);
  wall(-SchoolHalfWidth, SchoolNorth, SchoolHalfWidth, SchoolNorth + wallThick);
  wall(-SchoolHalfWidth - wallThick, SchoolSouth - wallThick, -SchoolHalfWidth, SchoolNorth + wallThick);
  wall(SchoolHalfWidth, SchoolSouth - wallThick, SchoolHalfWidth + wallThick, SchoolNorth + wallThick);
  for (float side : {-1.0f, 1.0f}) {
    const float x = (GateHalf + 0.45f) * side;
    Slab(b, x - 0.45f, SchoolSouth - 0.65f, x + 0.45f, SchoolSouth + 0.25f, 0, 3.2f, p::CreamShade);
    Slab(b, x - 0.55f, SchoolSouth - 0.75f, x + 0.55f, SchoolSouth + 0.35f, 3.2f, 0.25f, p::CoralDeep);
  }
  Slab(b, -GateHalf - 0.9f, SchoolSouth - 0.45f, GateHalf + 0.9f, SchoolSouth + 0.05f, 3.45f, 0.4f, p::Navy);
  Slab(b, -2.0f, SchoolSouth - 0.55f, 2.0f, SchoolSouth - 0.45f, 3.5f, 0.3f, p::Butter);
  Slab(b, -GateHalf - 1.05f, SchoolSouth - 0.76f, -GateHalf - 0.15f, SchoolSouth - 0.66f, 1.2f, 1.4f, p::White);
  Slab(b, -GateHalf - 0.95f, SchoolSouth - 0.8f, -GateHalf - 0.25f, SchoolSouth - 0.7f, 1.3f, 1.2f, p::Navy);
  return Town("SchoolWalls", b);
}

engine::ModelPtr Flagpole() {
  MeshBatch b(1);
  b.Cylinder(Place({0, 4.0f, 0}), 0.08f, 0.06f, 8.0f, 6, p::White);
  b.Box(Place({0.8f, 7.4f, 0}), {1.5f, 1.0f, 0.04f}, p::Coral);
  return Town("Flagpole", b);
}

/// The hedge all round the town, tall enough that no jump clears it; drawn in town coordinates.
engine::ModelPtr Hedge() {
  const float h = 1.8f, w = 1.2f;
  MeshBatch n(1);
  for (int side = 0; side < 4; ++side) {
    const bool alongX = side < 2;
    const float s = side % 2 == 0 ? -1.0f : 1.0f;
    const Vector3 centre = alongX ? Vector3{0, h * 0.5f, s * Edge} : Vector3{s * Edge, h * 0.5f, 0};
    const Vector3 size = alongX ? Vector3{Edge * 2 + w, h, w} : Vector3{w, h, Edge * 2 + w};
    n.Box(Place(centre), size, p::Hedge);
    // Rounded tops of the bushes, every two units.
    for (float u = -Edge; u <= Edge; u += 2.0f) {
      const Vector3 at = alongX ? Vector3{u, h, s * Edge} : Vector3{s * Edge, h, u};
      n.Sphere(Place(at, {0, 0, 0}, {1, 0.6f, 1}), 0.8f, 6, 3,
               (static_cast<int>(u) / 2) % 2 == 0 ? p::Hedge : p::LeafDeep);
    }
  }
  return Town("Hedge", n);
}

std::string Numbered(const char* stem, std::size_t n) {
  char name[32];
  std::snprintf(name, sizeof(name), "%s%02zu", stem, n);
  return name;
}

}  // namespace

std::vector<Recipe> TownRecipes() {
  std::vector<Recipe> recipes = {
      ModelRecipe("Models/Town/Ground", Ground),
      ModelRecipe("Models/Town/Pond", Pond),
      ModelRecipe("Models/Town/Fountain", Fountain),
      ModelRecipe("Models/Town/SchoolBuilding", SchoolBuilding),
      ModelRecipe("Models/Town/Gym", Gym),
      ModelRecipe("Models/Town/SchoolWalls", SchoolWalls),
      ModelRecipe("Models/Town/Flagpole", Flagpole),
      ModelRecipe("Models/Town/Hedge", Hedge),
      ModelRecipe("Models/Town/Bench", Bench),
      ModelRecipe("Models/Town/Lamp", Lamp),
      ModelRecipe("Models/Town/Trees/Leaf", [] { return Tree("Leaf", p::Leaf); }),
      ModelRecipe("Models/Town/Trees/LeafDeep", [] { return Tree("LeafDeep", p::LeafDeep); }),
      ModelRecipe("Models/Town/Trees/LeafLight", [] { return Tree("LeafLight", p::LeafLight); }),
      ModelRecipe("Models/Town/Trees/Blossom", [] { return Tree("Blossom", Color::Hex(0xFFB7C9)); }),
      ModelRecipe("Models/Town/GatePads/Reversi", [] { return GatePad("Reversi", Color::Hex(0x3FA36B), p::NavyDeep); }),
      ModelRecipe("Models/Town/GatePads/Gomoku", [] { return GatePad("Gomoku", p::Wood, p::NavyDeep); }),
      ModelRecipe("Models/Town/GatePads/MineSweeper",
                  [] { return GatePad("MineSweeper", Color::Hex(0x7F9CC9), p::Coral); }),
      ModelRecipe("Models/Town/GatePads/Sudoku", [] { return GatePad("Sudoku", p::Lilac, p::White); }),
  };
  // The beds along the school wall turn their colours by where they stand.
  for (int offset : {0, 1, 2, 4}) {
    const std::string name = "Short" + std::to_string(offset);
    recipes.push_back(ModelRecipe("Models/Town/FlowerBeds/" + name, [=] { return FlowerBed(name, 4.0f, offset); }));
  }
  for (int offset : {2, 3}) {
    const std::string name = "Long" + std::to_string(offset);
    recipes.push_back(ModelRecipe("Models/Town/FlowerBeds/" + name, [=] { return FlowerBed(name, 6.0f, offset); }));
  }
  const auto houses = Houses();
  for (std::size_t i = 0; i < houses.size(); ++i) {
    const std::string name = Numbered("House", i + 1);
    const HousePlan plan = houses[i];
    recipes.push_back(ModelRecipe("Models/Town/Houses/" + name, [=] { return House(name, plan); }));
  }
  const auto shops = Shops();
  for (std::size_t i = 0; i < shops.size(); ++i) {
    const std::string name = Numbered("Shop", i + 1);
    const ShopPlan plan = shops[i];
    recipes.push_back(ModelRecipe("Models/Town/Shops/" + name, [=] { return Shop(name, plan); }));
  }
  return recipes;
}

}  // namespace artbake
