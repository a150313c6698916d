#include "Larkmoor/Art/Town.h"

#include <cmath>
#include <string>
#include <vector>

#include "Engine/Navigation/NavMeshSource.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "Larkmoor/Art/ArtPalette.h"
#include "Larkmoor/Art/MeshBatch.h"

namespace larkmoor {
namespace {

using engine::Color;
using engine::Vector3;
namespace p = palette;

Color Shade(const Color& c, float f) {
  return {c.r * f, c.g * f, c.b * f, c.a};
}

// The town is about 100 x 100: the hedge runs round at +-Edge.
constexpr float Edge = 49.0f;
// The main street runs east-west south of the school; side streets run north-south.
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

/// Collects the town's geometry per part (one renderer each) and its solid boxes.
class TownBuilder {
 public:
  explicit TownBuilder(engine::GameObject* town) : _town(town) {
    _solids = engine::GameObject::Create("Solids", &town->GetTransform());
    _spots = engine::GameObject::Create("Spots", &town->GetTransform());
  }

  MeshBatch ground{1};
  MeshBatch buildings{1};
  MeshBatch nature{1};
  MeshBatch props{1};

  /// A solid box the player cannot walk through, turned `yaw` degrees about Y.
  void Solid(const std::string& name, const Vector3& center, const Vector3& size, float yaw = 0) {
    auto* solid = engine::GameObject::Create(name, &_solids->GetTransform());
    solid->GetTransform().SetLocalPosition(center);
    solid->GetTransform().SetLocalEulerAngles({0, yaw, 0});
    solid->AddComponent<engine::BoxCollider>(size)->SetNavigationStatic(true);
    ++_solidCount;
  }

  /// A named empty spot for the scenes' content, facing `yaw`.
  engine::GameObject* Spot(const std::string& name, const Vector3& at, float yaw = 0) {
    auto* spot = engine::GameObject::Create(name, &_spots->GetTransform());
    spot->GetTransform().SetLocalPosition(at);
    spot->GetTransform().SetLocalEulerAngles({0, yaw, 0});
    return spot;
  }

  void Finish() {
    auto material = std::make_shared<engine::Material>("Standard", Color::White());
    material->SetName("Town");
    for (auto [name, batch] : {std::pair{"TownGround", &ground}, std::pair{"TownBuildings", &buildings},
                               std::pair{"TownNature", &nature}, std::pair{"TownProps", &props}}) {
      auto* part = engine::GameObject::Create(name, &_town->GetTransform());
      part->AddComponent<engine::MeshFilter>(batch->Build(name, false));
      part->AddComponent<engine::MeshRenderer>(material);
    }
  }

 private:
  engine::GameObject* _town;
  engine::GameObject* _solids;
  engine::GameObject* _spots;
  int _solidCount = 0;
};

// ---- small pieces -------------------------------------------------------------------------

void Slab(MeshBatch& b, float x0, float z0, float x1, float z1, float y, float height, const Color& color) {
  b.Box(Place({(x0 + x1) * 0.5f, y + height * 0.5f, (z0 + z1) * 0.5f}), {x1 - x0, height, z1 - z0}, color);
}

void Tree(TownBuilder& t, const Vector3& at, float size, bool blossom, int variant) {
  MeshBatch& b = t.nature;
  const Color leaf = blossom ? Color::Hex(0xFFB7C9)
                             : (variant % 3 == 0   ? p::Leaf
                                : variant % 3 == 1 ? p::LeafDeep
                                                   : p::LeafLight);
  b.Cylinder(Place(at + Vector3{0, 0.9f * size, 0}), 0.24f * size, 0.17f * size, 1.8f * size, 6, p::Trunk);
  b.Sphere(Place(at + Vector3{0, 2.5f * size, 0}, {0, variant * 17.0f, 0}), 1.25f * size, 7, 5, leaf);
  b.Sphere(Place(at + Vector3{0.55f * size, 3.2f * size, 0.2f * size}, {0, variant * 31.0f, 0}), 0.85f * size, 6, 4,
           Shade(leaf, 1.08f));
  b.Sphere(Place(at + Vector3{-0.45f * size, 3.0f * size, -0.35f * size}), 0.75f * size, 6, 4, Shade(leaf, 0.94f));
  t.Solid("Tree", at + Vector3{0, 1.2f * size, 0}, {0.6f * size, 2.4f * size, 0.6f * size});
}

void Bench(TownBuilder& t, const Vector3& at, float yaw) {
  MeshBatch& b = t.props;
  const engine::Matrix4x4 m = Place(at, {0, yaw, 0});
  auto part = [&](const Vector3& local, const Vector3& size, const Color& color) {
    b.Box(m * Place(local), size, color);
  };
  part({0, 0.45f, 0}, {1.8f, 0.08f, 0.5f}, p::Wood);
  part({0, 0.78f, -0.24f}, {1.8f, 0.28f, 0.06f}, p::Wood);
  for (float x : {-0.75f, 0.75f}) {
    part({x, 0.22f, 0}, {0.08f, 0.44f, 0.46f}, p::Navy);
    part({x, 0.62f, -0.24f}, {0.08f, 0.5f, 0.06f}, p::Navy);
  }
  t.Solid("Bench", at + Vector3{0, 0.45f, 0}, {1.9f, 0.9f, 0.65f}, yaw);
}

void Lamp(TownBuilder& t, const Vector3& at) {
  MeshBatch& b = t.props;
  b.Cylinder(Place(at + Vector3{0, 0.15f, 0}), 0.2f, 0.18f, 0.3f, 8, p::NavyDeep);
  b.Cylinder(Place(at + Vector3{0, 1.9f, 0}), 0.08f, 0.06f, 3.5f, 6, p::Navy);
  b.Sphere(Place(at + Vector3{0, 3.85f, 0}, {0, 0, 0}, {1, 1.2f, 1}), 0.3f, 8, 5, p::Lamp);
  b.Cylinder(Place(at + Vector3{0, 4.25f, 0}), 0.34f, 0.05f, 0.25f, 8, p::Navy);
  t.Solid("Lamp", at + Vector3{0, 1.8f, 0}, {0.4f, 3.6f, 0.4f});
}

/// A gabled house whose door and windows face its local -Z, turned `yaw` degrees.
void House(TownBuilder& t, const Vector3& at, const Vector3& size, float yaw, const Color& wall, const Color& roof,
           int variant) {
  MeshBatch& b = t.buildings;
  const engine::Matrix4x4 m = Place(at, {0, yaw, 0});
  auto part = [&](const Vector3& local, const Vector3& s, const Color& color, const Vector3& euler = {0, 0, 0}) {
    b.Box(m * Place(local, euler), s, color);
  };
  const float w = size.x, h = size.y, d = size.z;
  part({0, h * 0.5f, 0}, {w, h, d}, wall);
  part({0, 0.15f, 0}, {w + 0.1f, 0.3f, d + 0.1f}, Shade(wall, 0.85f));
  // The roof: a box turned 45 degrees about the ridge; its lower half hides in the walls and
  // its edges stand out as eaves.
  const float span = d * 0.5f + 0.45f;
  part({0, h, 0}, {w + 0.6f, span * 1.4142f, span * 1.4142f}, roof, {45, 0, 0});
  // The door and windows face local -Z (the street side).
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
  if (variant % 2 == 0) part({w * 0.3f, h + d * 0.35f, d * 0.15f}, {0.6f, 1.6f, 0.6f}, Shade(wall, 0.7f));
  // A little front garden hedge.
  part({w * 0.25f, 0.35f, front - 1.4f}, {w * 0.45f, 0.7f, 0.5f}, p::Hedge);
  const Vector3 centre = Vector3(m * engine::Vector4(0, h * 0.5f, 0, 1));
  t.Solid("House", centre, {w, h, d}, yaw);
}

void Shop(TownBuilder& t, const Vector3& at, float width, float height, const Color& wall, const Color& awning) {
  // Shops face north onto the main street.
  MeshBatch& b = t.buildings;
  const float depth = 7.0f;
  const float front = at.z + depth * 0.5f + 0.03f;
  b.Box(Place(at + Vector3{0, height * 0.5f, 0}), {width, height, depth}, wall);
  b.Box(Place(at + Vector3{0, height + 0.15f, 0}), {width + 0.2f, 0.3f, depth + 0.2f}, Shade(wall, 0.82f));
  // The shop window and door under a striped awning.
  b.Box(Place({at.x - width * 0.15f, 1.4f, front}), {width * 0.5f, 1.8f, 0.08f}, p::Glass);
  b.Box(Place({at.x - width * 0.15f, 0.4f, front}), {width * 0.52f, 0.8f, 0.1f}, Shade(wall, 0.8f));
  b.Box(Place({at.x + width * 0.28f, 1.1f, front}), {1.2f, 2.2f, 0.08f}, p::Navy);
  const int stripes = static_cast<int>(width / 0.8f);
  for (int i = 0; i < stripes; ++i) {
    const float x = at.x - width * 0.5f + (static_cast<float>(i) + 0.5f) * width / static_cast<float>(stripes);
    b.Box(Place({x, 2.75f, front + 0.55f}, {-22, 0, 0}), {width / static_cast<float>(stripes) + 0.01f, 0.08f, 1.3f},
          i % 2 == 0 ? awning : p::White);
  }
  // Sign board above the awning.
  b.Box(Place({at.x, 3.7f, front + 0.05f}), {width * 0.6f, 0.8f, 0.12f}, p::White);
  b.Box(Place({at.x, 3.7f, front + 0.1f}), {width * 0.52f, 0.5f, 0.06f}, awning);
  if (height > 4.6f) {
    for (float x : {-width * 0.25f, width * 0.25f}) {
      b.Box(Place({at.x + x, height - 1.1f, front}), {1.4f, 1.1f, 0.08f}, p::White);
      b.Box(Place({at.x + x, height - 1.1f, front + 0.02f}), {1.2f, 0.9f, 0.08f}, p::GlassDeep);
    }
  }
  t.Solid("Shop", at + Vector3{0, height * 0.5f, 0}, {width, height, depth});
}

// ---- the parts of town -----------------------------------------------------------------------

void Ground(TownBuilder& t) {
  MeshBatch& g = t.ground;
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
  for (float z = SchoolSouth; z < 15.0f; z += 1.5f)
    Slab(g, -2.5f, z, 2.5f, z + 0.08f, 0.06f, 0.005f, Color::Hex(0xD9A283));
  // The running track's white lines round the yard.
  for (float r : {9.0f, 10.0f}) {
    for (int k = 0; k < 24; ++k) {
      const float a = 6.2831853f * static_cast<float>(k) / 24.0f;
      g.Box(Place({std::sin(a) * r * 1.45f, 0.05f, 5.0f + std::cos(a) * r * 0.55f}, {0, a * 57.29578f + 90, 0}),
            {0.12f, 0.01f, r * 0.34f}, p::White);
    }
  }
  // A pond in the park.
  g.Cylinder(Place({42, 0.03f, 30}, {0, 0, 0}, {1, 1, 1.4f}), 4.2f, 4.2f, 0.06f, 14, p::Kerb);
  g.Cylinder(Place({42, 0.05f, 30}, {0, 0, 0}, {1, 1, 1.4f}), 3.7f, 3.7f, 0.06f, 14, p::Water);
}

void School(TownBuilder& t) {
  MeshBatch& b = t.buildings;
  // Main building: three floors, its windows looking south over the yard.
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
  t.Solid("SchoolBuilding", {0, height * 0.5f, (z0 + z1) * 0.5f}, {x1 - x0, height, z1 - z0});

  // The clock tower in front of the middle, with the entrance at its foot.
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
  t.Solid("ClockTower", {0, towerTop * 0.5f, (tz0 + tz1) * 0.5f}, {tx * 2, towerTop, tz1 - tz0});
  for (float x : {-2.2f, 2.2f}) t.Solid("CanopyPost", {x, 1.5f, tz0 - 1.78f}, {0.3f, 3.0f, 0.3f});

  // The gym to the east of the yard, with a rounded roof line.
  Slab(b, 12, 4, 20, 14, 0, 5.5f, Color::Hex(0xEBD9C0));
  b.Cylinder(Place({16, 5.5f, 9}, {0, 0, 90}, {1, 1, 1.0f}) * Place({0, 0, 0}, {0, 0, 0}, {0.35f, 1, 1}), 5.2f, 5.2f,
             8.6f, 12, p::Teal);
  Slab(b, 11.9f, 6.5f, 12, 11.5f, 0, 3.0f, p::Navy);
  t.Solid("Gym", {16, 3.5f, 9}, {8, 7, 10});

  // The wall round the grounds, pillars at the gate with an arch and the school's sign.
  const float wallHeight = 1.2f, wallThick = 0.4f;
  auto wall = [&](float ax0, float az0, float ax1, float az1) {
    Slab(b, ax0, az0, ax1, az1, 0, wallHeight, p::Cream);
    Slab(b, ax0 - 0.06f, az0 - 0.06f, ax1 + 0.06f, az1 + 0.06f, wallHeight, 0.14f, p::Coral);
    t.Solid("SchoolWall", {(ax0 + ax1) * 0.5f, 1.0f, (az0 + az1) * 0.5f}, {ax1 - ax0, 2.0f, az1 - az0});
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
    t.Solid("GatePillar", {x, 1.6f, SchoolSouth - 0.2f}, {0.9f, 3.2f, 0.9f});
  }
  Slab(b, -GateHalf - 0.9f, SchoolSouth - 0.45f, GateHalf + 0.9f, SchoolSouth + 0.05f, 3.45f, 0.4f, p::Navy);
  Slab(b, -2.0f, SchoolSouth - 0.55f, 2.0f, SchoolSouth - 0.45f, 3.5f, 0.3f, p::Butter);
  Slab(b, -GateHalf - 1.05f, SchoolSouth - 0.76f, -GateHalf - 0.15f, SchoolSouth - 0.66f, 1.2f, 1.4f, p::White);
  Slab(b, -GateHalf - 0.95f, SchoolSouth - 0.8f, -GateHalf - 0.25f, SchoolSouth - 0.7f, 1.3f, 1.2f, p::Navy);

  // A flagpole and blossom trees round the yard.
  b.Cylinder(Place({-16, 4.0f, 14}), 0.08f, 0.06f, 8.0f, 6, p::White);
  b.Box(Place({-15.2f, 7.4f, 14}), {1.5f, 1.0f, 0.04f}, p::Coral);
  t.Solid("Flagpole", {-16, 2, 14}, {0.3f, 4, 0.3f});
  int variant = 0;
  for (float x = -19.5f; x <= 19.5f; x += 6.5f) {
    if (std::abs(x) < 5) continue;
    Tree(t, {x, 0, SchoolSouth + 1.6f}, 0.95f, true, variant++);
  }
  for (float z = 0.0f; z <= 14.0f; z += 6.0f, ++variant) Tree(t, {-20, 0, z}, 1.0f, variant % 2 == 0, variant);
  for (float x = -18.0f; x <= 18.0f; x += 6.0f) Tree(t, {x, 0, 31.0f}, 1.15f, false, variant++);
  Bench(t, {-8.0f, 0, 15.0f}, 180);
  Bench(t, {8.0f, 0, 15.0f}, 180);
  Bench(t, {-19.5f, 0, 3.0f}, 90);
}

void GatePads(TownBuilder& t) {
  // Booths for the four board and puzzle games round the yard: a coloured pad and a sign.
  struct Pad {
    const char* name;
    Vector3 at;
    Color color;
    Color board;
  };
  const Pad pads[] = {
      {"GateSpot_Reversi", {-13, 0, 2}, Color::Hex(0x3FA36B), p::NavyDeep},
      {"GateSpot_Gomoku", {-6, 0, 9}, p::Wood, p::NavyDeep},
      {"GateSpot_MineSweeper", {6, 0, 9}, Color::Hex(0x7F9CC9), p::Coral},
      {"GateSpot_Sudoku", {8, 0, 1}, p::Lilac, p::White},
  };
  for (const Pad& pad : pads) {
    t.ground.Cylinder(Place(pad.at + Vector3{0, 0.06f, 0}), 1.6f, 1.6f, 0.06f, 16, p::White);
    t.ground.Cylinder(Place(pad.at + Vector3{0, 0.08f, 0}), 1.35f, 1.35f, 0.06f, 16, pad.color);
    const Vector3 sign = pad.at + Vector3{0, 0, 2.0f};
    t.props.Cylinder(Place(sign + Vector3{0, 1.0f, 0}), 0.07f, 0.07f, 2.0f, 6, p::Navy);
    t.props.Box(Place(sign + Vector3{0, 2.1f, -0.05f}), {1.4f, 0.9f, 0.1f}, pad.color);
    t.props.Box(Place(sign + Vector3{0, 2.1f, -0.11f}), {1.1f, 0.6f, 0.04f}, pad.board);
    t.Solid("GateSign", sign + Vector3{0, 1.0f, 0}, {0.3f, 2.0f, 0.3f});
    t.Spot(pad.name, pad.at, 180);
  }
}

void Streets(TownBuilder& t) {
  // Trees and lamps along the main street's pavements, leaving the gate and crossing clear.
  int variant = 1;
  for (float x = -46.0f; x <= 46.0f; x += 7.0f) {
    if (std::abs(std::abs(x) - SideRoadX) < SideRoadHalf + 2.5f) continue;
    if (std::abs(x) > 5.5f) Tree(t, {x, PavementHeight, MainRoadZ + MainRoadHalf + 1.3f}, 0.85f, false, variant++);
    if (std::abs(x) > 5.5f)
      Tree(t, {x + 3.5f, PavementHeight, MainRoadZ - MainRoadHalf - 1.3f}, 0.8f, false, variant++);
  }
  // Lamps keep clear of the gate, the crossing and the side streets' corners.
  for (float x : {-38.0f, -14.0f, 14.0f, 38.0f}) Lamp(t, {x, PavementHeight, MainRoadZ + MainRoadHalf + 0.5f});
  for (float x : {-45.0f, -21.0f, -8.0f, 8.0f, 21.0f, 45.0f})
    Lamp(t, {x, PavementHeight, MainRoadZ - MainRoadHalf - 0.5f});
  for (float side : {-1.0f, 1.0f}) {
    for (float z = -44.0f; z <= 44.0f; z += 8.0f) {
      if (std::abs(z - MainRoadZ) < MainRoadHalf + 2.5f) continue;
      Tree(t, {side * (SideRoadX - SideRoadHalf - 1.3f), PavementHeight, z}, 0.8f, false, variant++);
      if (static_cast<int>(z) % 16 == 4) Lamp(t, {side * (SideRoadX + SideRoadHalf + 0.5f), PavementHeight, z + 4});
    }
  }
  Bench(t, {-9.0f, PavementHeight, MainRoadZ + MainRoadHalf + 1.3f}, 180);
  Bench(t, {9.0f, PavementHeight, MainRoadZ + MainRoadHalf + 1.3f}, 180);
  Bench(t, {-20.0f, PavementHeight, MainRoadZ - MainRoadHalf - 1.3f}, 0);
}

void Shops(TownBuilder& t) {
  struct Row {
    float x;
    float width;
    float height;
    Color wall;
    Color awning;
  };
  const Row shops[] = {
      {-22.5f, 7.5f, 4.4f, Color::Hex(0xFFE0B8), p::Coral},
      {-14.0f, 8.0f, 5.4f, Color::Hex(0xDDEFF2), p::Teal},
      {-5.5f, 7.5f, 4.2f, Color::Hex(0xFFF4D6), p::CoralDeep},
      {6.0f, 9.0f, 5.6f, Color::Hex(0xF4E1F0), p::Lilac},
      {15.0f, 7.0f, 4.4f, Color::Hex(0xFFE9C7), p::Butter},
      {23.0f, 7.0f, 5.0f, Color::Hex(0xE3F1DC), Color::Hex(0x3FA36B)},
  };
  for (const Row& s : shops)
    Shop(t, {s.x, 0, MainRoadZ - MainRoadHalf - PavementWidth - 3.6f}, s.width, s.height, s.wall, s.awning);
  // A plaza with a fountain behind the gap in the row.
  t.ground.Cylinder(Place({0.5f, 0.05f, -30}), 3.4f, 3.4f, 0.1f, 16, p::Pavement);
  t.buildings.Cylinder(Place({0.5f, 0.35f, -30}), 1.8f, 1.8f, 0.6f, 14, p::CreamShade);
  t.buildings.Cylinder(Place({0.5f, 0.62f, -30}), 1.55f, 1.55f, 0.1f, 14, p::Water);
  t.buildings.Cylinder(Place({0.5f, 1.2f, -30}), 0.25f, 0.18f, 1.4f, 8, p::CreamShade);
  t.buildings.Sphere(Place({0.5f, 2.0f, -30}, {0, 0, 0}, {1, 0.6f, 1}), 0.5f, 8, 5, p::Water);
  t.Solid("Fountain", {0.5f, 0.5f, -30}, {3.6f, 1.0f, 3.6f});
  Bench(t, {-3.0f, 0, -33.5f}, 0);
  Bench(t, {4.0f, 0, -33.5f}, 0);
  int variant = 0;
  for (float x : {-12.0f, 4.0f, 20.0f}) Tree(t, {x, 0, -42.0f}, 1.1f, false, variant++);
}

void FlowerBed(TownBuilder& t, const Vector3& at, float length, float yaw, int variant) {
  // A low kerbed bed of round blooms in the palette's accents.
  const Color blooms[] = {p::Coral, p::Butter, p::Pink, p::White, p::Lilac};
  const engine::Matrix4x4 m = Place(at, {0, yaw, 0});
  t.ground.Box(m * Place({0, 0.15f, 0}), {length, 0.3f, 0.9f}, p::Kerb);
  t.ground.Box(m * Place({0, 0.31f, 0}), {length - 0.2f, 0.04f, 0.7f}, Color::Hex(0x8A6A4F));
  const int count = static_cast<int>(length / 0.45f);
  for (int i = 0; i < count; ++i) {
    const float x = -length * 0.5f + 0.3f + static_cast<float>(i) * 0.45f;
    const float z = (i % 2 == 0 ? -0.15f : 0.15f);
    t.nature.Sphere(m * Place({x, 0.45f, z}, {0, 0, 0}, {1, 0.8f, 1}), 0.17f, 6, 3, p::LeafDeep);
    t.nature.Sphere(m * Place({x, 0.6f, z}), 0.1f, 6, 3, blooms[(i + variant) % 5]);
  }
}

void Flowers(TownBuilder& t) {
  // Along the school wall on the street side, and in front of the main building.
  int variant = 0;
  for (float side : {-1.0f, 1.0f}) {
    for (float x = 7.5f; x < SchoolHalfWidth - 2; x += 6.0f)
      FlowerBed(t, {side * x, 0, SchoolSouth - 1.0f}, 4.0f, 0, variant++);
    FlowerBed(t, {side * 9.0f, 0, 17.0f}, 6.0f, 0, variant++);
  }
}

void Houses(TownBuilder& t) {
  const Color walls[] = {Color::Hex(0xFFF1DC), Color::Hex(0xFDE2D6), Color::Hex(0xE4F0F6), Color::Hex(0xFFF6E0),
                         Color::Hex(0xEAE4F6)};
  const Color roofs[] = {p::CoralDeep, p::Navy, p::Teal, Color::Hex(0xC46B5A), Color::Hex(0x5A6FA8)};
  int i = 0;
  for (float side : {-1.0f, 1.0f}) {
    const float x = side * 41.5f;
    for (float z : {-41.0f, -29.0f, -2.0f, 10.0f, 22.0f, 34.0f}) {
      if (side > 0 && z > 12.0f) continue;  // the park
      // Doors face the side street.
      House(t, {x, 0, z}, {7.0f, 4.2f + static_cast<float>(i % 3) * 0.5f, 6.5f}, side * -90.0f, walls[i % 5],
            roofs[i % 5], i);
      ++i;
    }
  }
  // A row facing the plaza behind the shops.
  for (float x : {-20.0f, -4.0f, 12.0f}) {
    House(t, {x, 0, -41.5f}, {7.0f, 4.4f + static_cast<float>(i % 2) * 0.6f, 6.0f}, 180, walls[i % 5],
          roofs[(i + 2) % 5], i);
    ++i;
  }
  // Houses between the school wall and the side streets, behind the school.
  House(t, {-25.5f, 0, 24}, {5.0f, 4.0f, 6.0f}, 90, walls[1], roofs[2], 1);
  House(t, {25.5f, 0, 24}, {5.0f, 4.4f, 6.0f}, -90, walls[3], roofs[0], 2);
  House(t, {-25.5f, 0, 4}, {5.0f, 4.6f, 6.0f}, 90, walls[4], roofs[3], 3);
  House(t, {25.5f, 0, 4}, {5.0f, 4.0f, 6.0f}, -90, walls[0], roofs[1], 4);
}

void Park(TownBuilder& t) {
  int variant = 2;
  for (const Vector3& at : {Vector3{37, 0, 17}, Vector3{46, 0, 17}, Vector3{37, 0, 44}, Vector3{46, 0, 44},
                            Vector3{36.5f, 0, 30}, Vector3{47, 0, 24}}) {
    Tree(t, at, 1.2f, variant % 3 == 0, variant);
    ++variant;
  }
  Bench(t, {42, 0, 22.5f}, 0);
  Bench(t, {42, 0, 37.5f}, 180);
  t.Solid("Pond", {42, 0.5f, 30}, {7.4f, 1.0f, 10.4f});
  // Trees behind the school and in the corners.
  for (float x = -46.0f; x <= 26.0f; x += 6.0f) {
    if (std::abs(std::abs(x) - SideRoadX) < SideRoadHalf + 1.5f) continue;
    Tree(t, {x, 0, 44.5f}, 1.1f, false, variant++);
  }
  for (float x = -18.0f; x <= 18.0f; x += 9.0f, ++variant) Tree(t, {x, 0, 40.5f}, 1.0f, variant % 4 == 0, variant);
}

void Hedge(TownBuilder& t) {
  const float h = 1.8f, w = 1.2f;
  MeshBatch& n = t.nature;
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
    // Tall enough that no jump clears it.
    t.Solid("Hedge", {centre.x, 3.0f, centre.z}, {size.x, 6.0f, size.z});
  }
}

void Spots(TownBuilder& t) {
  // The player starts on the pavement before the gate, facing the school.
  t.Spot("PlayerStart", {0, PavementHeight, MainRoadZ + MainRoadHalf + 1.6f}, 0);
  t.Spot("WarpSpot_SchoolGate", {5.5f, PavementHeight, MainRoadZ + MainRoadHalf + 1.2f});
  t.Spot("WarpSpot_ShoppingStreet", {-10.0f, PavementHeight, MainRoadZ - MainRoadHalf - 1.2f});
  t.Spot("WarpSpot_Park", {42.0f, 0, 20.0f});
  t.Spot("WarpSpot_Residential", {-SideRoadX, 0, 10.0f});
  t.Spot("QuestSpot_ClockTower", {0, 0, 12.0f});
  t.Spot("QuestSpot_Gym", {11.0f, 0, 9.0f});
  t.Spot("QuestSpot_Fountain", {0.5f, 0, -26.5f});
  t.Spot("QuestSpot_Pond", {42.0f, 0, 24.0f});
  t.Spot("QuestSpot_BackStreet", {-SideRoadX, 0, 40.0f});
}

}  // namespace

engine::GameObject* BuildTown(engine::Transform* parent) {
  auto* town = engine::GameObject::Create("Town", parent);
  // The navigation mesh is built from everything solid below the town.
  town->AddComponent<engine::NavMeshSource>();
  TownBuilder t(town);
  Ground(t);
  School(t);
  GatePads(t);
  Streets(t);
  Shops(t);
  Houses(t);
  Park(t);
  Flowers(t);
  Hedge(t);
  Spots(t);
  t.Finish();

  auto* ground = engine::GameObject::Create("Ground", &town->GetTransform());
  auto* floor =
      ground->AddComponent<engine::BoxCollider>(Vector3{Edge * 2 + 6, 1.0f, Edge * 2 + 6}, Vector3{0, -0.5f, 0});
  floor->SetNavigationStatic(true);

  return town;
}

}  // namespace larkmoor
