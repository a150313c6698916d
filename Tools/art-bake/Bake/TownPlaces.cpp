// The town's places past the school and the streets (the library, the station, the shrine, the
// lighthouse and the harbour) and the markers of its life: the sign over a quest spot and the
// flag of a cleared one, the ring of a warp place, and a person's heart. Each is drawn on its own
// origin (its foot, its front towards -Z).
#include "Tools/art-bake/Bake/TownPlaces.h"

#include <cmath>
#include <string>

#include "Tools/art-bake/Bake/Palette.h"

namespace artbake {
namespace {

using engine::Color;
using engine::Vector3;
namespace p = palette;

constexpr float PlaceTau = 6.2831853f;

Color PlaceTint(const Color& c, float f) {
  return {c.r * f, c.g * f, c.b * f, c.a};
}

engine::ModelPtr PlaceModel(const std::string& name, const MeshBatch& batch) {
  return StaticModel(name, batch.Build(name, false), "Town");
}

/// A window: a white frame with glass, flat against a wall that faces -Z at `z`.
void PlaceWindow(MeshBatch& b, const Vector3& centre, float width, float height, const Color& glass = p::Glass) {
  b.Box(Place(centre), {width + 0.2f, height + 0.2f, 0.08f}, p::White);
  b.Box(Place(centre - Vector3{0, 0, 0.02f}), {width, height, 0.08f}, glass);
}

/// A ring of `count` short bars of radius `radius`, lying on the ground at `height`.
void PlaceRing(MeshBatch& b, float radius, float height, float thickness, int count, const Color& color) {
  const float chord = PlaceTau * radius / static_cast<float>(count) * 1.08f;
  for (int k = 0; k < count; ++k) {
    const float a = PlaceTau * static_cast<float>(k) / static_cast<float>(count);
    b.Box(Place({std::sin(a) * radius, height, std::cos(a) * radius}, {0, a * 57.29578f, 0}),
          {chord, 0.04f, thickness}, color);
  }
}

// ---- places --------------------------------------------------------------------------------------

/// The town library: two floors of brick-warm walls behind four white columns and a pediment,
/// steps up to its doors and an open book on its sign. 9 wide, 7 deep.
engine::ModelPtr Library() {
  MeshBatch b(1);
  const float w = 9.0f, d = 7.0f, h = 6.0f, front = -d * 0.5f;
  const Color wall = Color::Hex(0xF3D9BF);
  b.Box(Place({0, h * 0.5f, 0}), {w, h, d}, wall);
  b.Box(Place({0, 0.2f, 0}), {w + 0.2f, 0.4f, d + 0.2f}, p::CreamShade);
  b.Box(Place({0, h + 0.2f, 0}), {w + 0.5f, 0.4f, d + 0.5f}, p::Navy);
  b.Box(Place({0, h + 0.55f, 0}), {w - 0.4f, 0.3f, d - 0.4f}, p::NavyDeep);
  // The portico: steps, columns, the beam and the pediment above it.
  b.Box(Place({0, 0.1f, front - 1.5f}), {5.4f, 0.2f, 1.0f}, p::CreamShade);
  b.Box(Place({0, 0.3f, front - 1.0f}), {5.0f, 0.2f, 1.0f}, p::Cream);
  for (float x : {-2.1f, -0.7f, 0.7f, 2.1f}) {
    b.Cylinder(Place({x, 2.1f, front - 1.1f}), 0.24f, 0.22f, 3.6f, 10, p::White);
  }
  b.Box(Place({0, 4.05f, front - 1.0f}), {5.4f, 0.5f, 1.6f}, p::White);
  b.Triangle({-2.9f, 4.3f, front - 1.8f}, {2.9f, 4.3f, front - 1.8f}, {0, 5.4f, front - 1.8f}, p::Cream);
  b.Triangle({2.9f, 4.3f, front - 0.2f}, {-2.9f, 4.3f, front - 0.2f}, {0, 5.4f, front - 0.2f}, p::Cream);
  b.Quad({-2.95f, 4.3f, front - 0.2f}, {-2.95f, 4.3f, front - 1.85f}, {0, 5.45f, front - 1.85f},
         {0, 5.45f, front - 0.2f}, p::CoralDeep);
  b.Quad({2.95f, 4.3f, front - 1.85f}, {2.95f, 4.3f, front - 0.2f}, {0, 5.45f, front - 0.2f},
         {0, 5.45f, front - 1.85f}, p::CoralDeep);
  // Doors and windows.
  b.Box(Place({0, 1.45f, front - 0.03f}), {1.8f, 2.5f, 0.08f}, p::Wood);
  b.Box(Place({0, 1.45f, front - 0.06f}), {0.06f, 2.5f, 0.08f}, PlaceTint(p::Wood, 0.7f));
  for (float x : {-3.3f, 3.3f}) {
    PlaceWindow(b, {x, 1.8f, front - 0.03f}, 1.2f, 1.5f);
    PlaceWindow(b, {x, 4.3f, front - 0.03f}, 1.2f, 1.3f);
  }
  // The sign: an open book on a teal board over the doors.
  b.Box(Place({0, 3.1f, front - 0.06f}), {2.2f, 0.7f, 0.08f}, p::Teal);
  b.Box(Place({-0.34f, 3.1f, front - 0.12f}, {0, 0, 12}), {0.62f, 0.42f, 0.05f}, p::White);
  b.Box(Place({0.34f, 3.1f, front - 0.12f}, {0, 0, -12}), {0.62f, 0.42f, 0.05f}, p::White);
  // Windows along the sides.
  for (float z : {-1.6f, 1.6f}) {
    for (float y : {1.8f, 4.3f}) {
      for (float side : {-1.0f, 1.0f}) {
        b.Box(Place({side * (w * 0.5f + 0.02f), y, z}), {0.08f, 1.3f, 1.1f}, p::White);
        b.Box(Place({side * (w * 0.5f + 0.04f), y, z}), {0.08f, 1.1f, 0.9f}, p::Glass);
      }
    }
  }
  return PlaceModel("Library", b);
}

/// The station: a low hall under a coral canopy, a round clock on its gable and the name board;
/// 10 wide, 6 deep.
engine::ModelPtr Station() {
  MeshBatch b(1);
  const float w = 10.0f, d = 6.0f, h = 4.4f, front = -d * 0.5f;
  b.Box(Place({0, h * 0.5f, 0}), {w, h, d}, p::Cream);
  b.Box(Place({0, 0.2f, 0}), {w + 0.2f, 0.4f, d + 0.2f}, p::Metal);
  // A shallow roof of two slopes.
  const float ridge = h + 1.4f;
  b.Quad({-w * 0.5f - 0.4f, h, front - 0.4f}, {-w * 0.5f - 0.4f, ridge, 0}, {w * 0.5f + 0.4f, ridge, 0},
         {w * 0.5f + 0.4f, h, front - 0.4f}, p::Navy);
  b.Quad({w * 0.5f + 0.4f, h, -front + 0.4f}, {w * 0.5f + 0.4f, ridge, 0}, {-w * 0.5f - 0.4f, ridge, 0},
         {-w * 0.5f - 0.4f, h, -front + 0.4f}, p::Navy);
  b.Triangle({-w * 0.5f, h, front}, {-w * 0.5f, h, -front}, {-w * 0.5f, ridge - 0.1f, 0}, p::White);
  b.Triangle({w * 0.5f, h, -front}, {w * 0.5f, h, front}, {w * 0.5f, ridge - 0.1f, 0}, p::White);
  // The canopy over the entrance, on two posts.
  b.Box(Place({0, 3.05f, front - 1.3f}, {-8, 0, 0}), {7.0f, 0.16f, 2.8f}, p::Coral);
  for (float x : {-3.2f, 3.2f}) b.Cylinder(Place({x, 1.45f, front - 2.5f}), 0.09f, 0.09f, 2.9f, 8, p::NavyDeep);
  // Glass doors, the ticket window and the name board.
  b.Box(Place({0, 1.3f, front - 0.03f}), {3.0f, 2.4f, 0.08f}, p::White);
  b.Box(Place({0, 1.3f, front - 0.06f}), {2.7f, 2.2f, 0.08f}, p::GlassDeep);
  PlaceWindow(b, {-3.5f, 1.6f, front - 0.03f}, 1.8f, 1.1f, p::Glass);
  PlaceWindow(b, {3.5f, 1.6f, front - 0.03f}, 1.8f, 1.1f, p::Glass);
  b.Box(Place({0, 3.75f, front - 0.06f}), {5.6f, 0.7f, 0.08f}, p::White);
  b.Box(Place({0, 3.75f, front - 0.1f}), {5.2f, 0.22f, 0.05f}, p::Navy);
  b.Box(Place({0, 3.75f, front - 0.11f}), {5.2f, 0.08f, 0.05f}, p::Coral);
  // The clock in the gable.
  const Vector3 clock{0, h + 0.6f, front - 0.45f};
  b.Cylinder(Place(clock, {-90, 0, 0}), 0.55f, 0.55f, 0.1f, 16, p::Navy);
  b.Cylinder(Place(clock - Vector3{0, 0, 0.06f}, {-90, 0, 0}), 0.45f, 0.45f, 0.06f, 16, p::White);
  b.Box(Place(clock - Vector3{0, -0.12f, 0.11f}), {0.05f, 0.26f, 0.03f}, p::NavyDeep);
  b.Box(Place(clock - Vector3{-0.1f, 0, 0.11f}, {0, 0, 90}), {0.05f, 0.22f, 0.03f}, p::NavyDeep);
  return PlaceModel("Station", b);
}

/// The shrine's hall: a wooden hall on a stone base under a wide dark roof, with the offering box
/// and the bell rope at its front; 5 wide, 4.5 deep.
engine::ModelPtr Shrine() {
  MeshBatch b(1);
  const float w = 5.0f, d = 4.5f, front = -d * 0.5f;
  const Color wood = Color::Hex(0xB5794D);
  const Color roof = Color::Hex(0x3E5560);
  b.Box(Place({0, 0.25f, 0}), {w + 1.2f, 0.5f, d + 1.4f}, Color::Hex(0xC9C2B5));
  b.Box(Place({0, 0.12f, front - 1.0f}), {2.2f, 0.24f, 0.8f}, Color::Hex(0xBDB5A6));
  b.Box(Place({0, 1.9f, 0}), {w, 2.8f, d}, wood);
  for (float x : {-w * 0.5f, w * 0.5f}) {
    for (float z : {front, -front}) b.Box(Place({x, 1.9f, z}), {0.26f, 2.8f, 0.26f}, PlaceTint(wood, 0.75f));
  }
  b.Box(Place({0, 1.7f, front - 0.03f}), {w - 1.0f, 2.2f, 0.06f}, Color::Hex(0xF4EBDD));
  for (float x = -1.6f; x <= 1.61f; x += 0.8f) b.Box(Place({x, 1.7f, front - 0.07f}), {0.05f, 2.2f, 0.05f}, wood);
  // The roof: two wide slopes with upturned eaves and a ridge.
  const float eaveY = 3.35f, ridgeY = 4.6f, over = 1.1f;
  b.Quad({-w * 0.5f - over, eaveY, front - over}, {-w * 0.5f - over, ridgeY, 0}, {w * 0.5f + over, ridgeY, 0},
         {w * 0.5f + over, eaveY, front - over}, roof);
  b.Quad({w * 0.5f + over, eaveY, -front + over}, {w * 0.5f + over, ridgeY, 0}, {-w * 0.5f - over, ridgeY, 0},
         {-w * 0.5f - over, eaveY, -front + over}, roof);
  b.Triangle({-w * 0.5f, 3.3f, front}, {-w * 0.5f, 3.3f, -front}, {-w * 0.5f, ridgeY - 0.2f, 0}, wood);
  b.Triangle({w * 0.5f, 3.3f, -front}, {w * 0.5f, 3.3f, front}, {w * 0.5f, ridgeY - 0.2f, 0}, wood);
  b.Box(Place({0, ridgeY + 0.05f, 0}), {w + 2.4f, 0.22f, 0.3f}, PlaceTint(roof, 0.7f));
  // The offering box, the rope and its bell, and the twisted straw rope over the doors.
  b.Box(Place({0, 0.85f, front - 0.7f}), {1.4f, 0.7f, 0.6f}, PlaceTint(wood, 0.85f));
  b.Box(Place({0, 1.22f, front - 0.7f}), {1.5f, 0.06f, 0.7f}, PlaceTint(wood, 0.6f));
  b.Cylinder(Place({0, 2.2f, front - 0.35f}), 0.05f, 0.05f, 1.6f, 6, p::Coral);
  b.Sphere(Place({0, 3.05f, front - 0.35f}), 0.2f, 8, 5, p::Brass);
  b.Cylinder(Place({0, 3.15f, front - 0.16f}, {0, 0, 90}), 0.09f, 0.09f, w - 0.4f, 8, Color::Hex(0xE6CF8E));
  for (float x : {-1.4f, 0.0f, 1.4f}) b.Box(Place({x, 2.85f, front - 0.2f}), {0.18f, 0.4f, 0.02f}, p::White);
  return PlaceModel("Shrine", b);
}

/// The shrine's gate: two vermilion pillars, the two beams and a plaque; 4.4 wide, 4.2 tall.
engine::ModelPtr Torii() {
  MeshBatch b(1);
  const Color red = Color::Hex(0xE2483A);
  for (float x : {-1.7f, 1.7f}) {
    b.Cylinder(Place({x, 1.9f, 0}), 0.2f, 0.17f, 3.8f, 10, red);
    b.Cylinder(Place({x, 0.15f, 0}), 0.26f, 0.26f, 0.3f, 10, p::NavyDeep);
  }
  b.Box(Place({0, 3.1f, 0}), {4.2f, 0.22f, 0.26f}, red);
  b.Box(Place({0, 3.85f, 0}), {4.8f, 0.28f, 0.4f}, red);
  b.Box(Place({0, 4.05f, 0}), {5.1f, 0.16f, 0.5f}, p::NavyDeep);
  b.Box(Place({0, 3.47f, 0}), {0.2f, 0.55f, 0.24f}, red);
  b.Box(Place({0, 3.47f, -0.14f}), {0.5f, 0.42f, 0.04f}, p::NavyDeep);
  return PlaceModel("Torii", b);
}

/// The lighthouse: a tapering tower in red and white bands, its gallery and lamp room under a red
/// cap, and a door at its foot; 14 tall.
engine::ModelPtr Lighthouse() {
  MeshBatch b(1);
  b.Cylinder(Place({0, 0.3f, 0}), 2.6f, 2.5f, 0.6f, 16, Color::Hex(0xC9C2B5));
  const int bands = 6;
  const float top = 11.0f;
  for (int i = 0; i < bands; ++i) {
    const float y0 = 0.6f + (top - 0.6f) * static_cast<float>(i) / bands;
    const float y1 = 0.6f + (top - 0.6f) * static_cast<float>(i + 1) / bands;
    const float r0 = 2.0f - 0.7f * (y0 - 0.6f) / (top - 0.6f);
    const float r1 = 2.0f - 0.7f * (y1 - 0.6f) / (top - 0.6f);
    b.Cylinder(Place({0, (y0 + y1) * 0.5f, 0}), r0, r1, y1 - y0, 16, i % 2 == 0 ? p::White : p::CoralDeep);
  }
  b.Cylinder(Place({0, top + 0.1f, 0}), 1.9f, 1.9f, 0.2f, 16, p::NavyDeep);
  for (int k = 0; k < 16; ++k) {
    const float a = PlaceTau * static_cast<float>(k) / 16.0f;
    b.Box(Place({std::sin(a) * 1.8f, top + 0.5f, std::cos(a) * 1.8f}), {0.06f, 0.6f, 0.06f}, p::NavyDeep);
  }
  b.Cylinder(Place({0, top + 0.8f, 0}), 1.85f, 1.85f, 0.06f, 16, p::NavyDeep);
  b.Cylinder(Place({0, top + 1.0f, 0}), 1.0f, 1.0f, 1.6f, 12, p::Glass);
  b.Cylinder(Place({0, top + 1.0f, 0}), 0.45f, 0.45f, 0.8f, 10, p::Lamp);
  b.Cylinder(Place({0, top + 2.25f, 0}), 1.25f, 0.2f, 0.9f, 12, p::CoralDeep);
  b.Sphere(Place({0, top + 2.8f, 0}), 0.18f, 8, 4, p::NavyDeep);
  // The door and two small windows up the tower, all facing -Z.
  b.Box(Place({0, 1.45f, -1.93f}, {8, 0, 0}), {1.0f, 1.9f, 0.1f}, p::Navy);
  b.Box(Place({0, 2.5f, -2.1f}), {1.3f, 0.1f, 0.5f}, p::White);
  for (float y : {5.2f, 8.2f}) {
    const float r = 2.0f - 0.7f * (y - 0.6f) / (top - 0.6f);
    b.Box(Place({0, y, -r - 0.02f}), {0.5f, 0.75f, 0.08f}, p::GlassDeep);
  }
  return PlaceModel("Lighthouse", b);
}

/// The harbour in the town's south-east corner: a basin of water edged by a stone quay on its
/// west and north sides, a moored boat, crates, bollards and a life ring. The water spans x -4..6.5
/// and z -7.5..4 around the origin; the quay runs outside it.
engine::ModelPtr Harbour() {
  MeshBatch b(1);
  const float x0 = -4.0f, x1 = 6.5f, z0 = -7.5f, z1 = 4.0f;
  b.Box(Place({(x0 + x1) * 0.5f, 0.03f, (z0 + z1) * 0.5f}), {x1 - x0, 0.04f, z1 - z0}, Color::Hex(0x5FA8D8));
  // Ripples across the water.
  for (int i = 0; i < 9; ++i) {
    const float x = x0 + 0.8f + static_cast<float>(i % 3) * 3.3f + (i / 3) * 0.9f;
    const float z = z0 + 1.5f + static_cast<float>(i / 3) * 3.6f;
    b.Box(Place({x, 0.06f, z}), {1.3f, 0.01f, 0.08f}, p::Water);
  }
  // The quay: a kerb of stone blocks along the water's west and north edges.
  b.Box(Place({x0 - 0.6f, 0.15f, (z0 + z1) * 0.5f + 0.6f}), {1.2f, 0.3f, z1 - z0 + 1.2f}, p::Kerb);
  b.Box(Place({(x0 + x1) * 0.5f, 0.15f, z1 + 0.6f}), {x1 - x0, 0.3f, 1.2f}, p::Kerb);
  for (float z = z0 + 0.5f; z < z1; z += 2.0f) b.Box(Place({x0 - 0.02f, 0.16f, z}), {0.05f, 0.28f, 0.05f}, p::Pavement);
  for (float z : {z0 + 1.5f, z0 + 5.5f, z1 - 1.5f}) {
    b.Cylinder(Place({x0 - 0.6f, 0.5f, z}), 0.18f, 0.14f, 0.45f, 8, p::NavyDeep);
    b.Cylinder(Place({x0 - 0.6f, 0.76f, z}), 0.22f, 0.22f, 0.08f, 8, p::NavyDeep);
  }
  // The boat, moored along the quay: a hull, its deck, a cabin and a mast.
  const Vector3 boat{x0 + 1.9f, 0.0f, z0 + 4.2f};
  b.Box(Place(boat + Vector3{0, 0.45f, 0}), {1.8f, 0.7f, 4.4f}, p::White);
  b.Box(Place(boat + Vector3{0, 0.18f, 0}), {1.84f, 0.26f, 4.44f}, p::CoralDeep);
  b.Box(Place(boat + Vector3{0, 0.45f, 2.5f}, {0, 45, 0}), {1.28f, 0.7f, 1.28f}, p::White);
  b.Box(Place(boat + Vector3{0, 0.82f, 0}), {1.6f, 0.06f, 4.2f}, p::Wood);
  b.Box(Place(boat + Vector3{0, 1.3f, -0.8f}), {1.2f, 0.9f, 1.4f}, p::Cream);
  b.Box(Place(boat + Vector3{0, 1.78f, -0.8f}), {1.35f, 0.08f, 1.55f}, p::Navy);
  for (float side : {-1.0f, 1.0f}) b.Box(Place(boat + Vector3{side * 0.61f, 1.35f, -0.8f}), {0.02f, 0.4f, 0.9f}, p::Glass);
  b.Cylinder(Place(boat + Vector3{0, 2.4f, 0.8f}), 0.05f, 0.04f, 3.0f, 6, p::Wood);
  b.Triangle(boat + Vector3{0, 1.2f, 0.85f}, boat + Vector3{0, 3.7f, 0.85f}, boat + Vector3{0, 1.2f, 2.2f}, p::White);
  b.Triangle(boat + Vector3{0, 1.2f, 2.2f}, boat + Vector3{0, 3.7f, 0.85f}, boat + Vector3{0, 1.2f, 0.85f}, p::White);
  // Crates and a life ring on the quay.
  b.Box(Place({x0 - 0.6f, 0.35f, z0 + 0.5f}), {0.7f, 0.7f, 0.7f}, p::Wood);
  b.Box(Place({x0 - 0.6f, 0.95f, z0 + 0.6f}, {0, 20, 0}), {0.55f, 0.5f, 0.55f}, PlaceTint(p::Wood, 0.85f));
  b.Box(Place({x0 - 0.6f, 0.35f, z0 + 1.25f}), {0.7f, 0.7f, 0.7f}, PlaceTint(p::Wood, 1.1f));
  b.Cylinder(Place({x0 - 1.2f, 0.9f, z1 + 1.45f}, {90, 0, 0}), 0.38f, 0.38f, 0.1f, 12, p::Coral);
  b.Cylinder(Place({x0 - 1.2f, 0.9f, z1 + 1.42f}, {90, 0, 0}), 0.2f, 0.2f, 0.12f, 12, p::White);
  b.Box(Place({x0 - 1.2f, 0.55f, z1 + 1.5f}), {0.08f, 1.1f, 0.08f}, p::NavyDeep);
  return PlaceModel("Harbour", b);
}

// ---- markers -------------------------------------------------------------------------------------

/// The sign that floats over an open quest: a bold "!" in sun yellow with a navy edge.
engine::ModelPtr QuestSign() {
  MeshBatch b(1);
  const Color sun = Color::Hex(0xFFC845);
  b.Box(Place({0, 0.62f, 0}, {0, 0, 0}), {0.36f, 0.86f, 0.2f}, sun);
  b.Box(Place({0, 0.62f, 0}), {0.46f, 0.96f, 0.12f}, p::NavyDeep);
  b.Sphere(Place({0, 0.0f, 0}), 0.2f, 10, 6, sun);
  b.Cylinder(Place({0, 0.0f, 0}, {90, 0, 0}), 0.25f, 0.25f, 0.12f, 12, p::NavyDeep);
  return PlaceModel("QuestSign", b);
}

/// The ground ring round a quest spot, in the sign's yellow.
engine::ModelPtr QuestRing() {
  MeshBatch b(1);
  PlaceRing(b, 1.05f, 0.05f, 0.16f, 20, Color::Hex(0xFFC845));
  PlaceRing(b, 0.85f, 0.05f, 0.06f, 20, p::White);
  return PlaceModel("QuestRing", b);
}

/// The flag on a cleared quest's spot: a mint pennant on a white pole over a mint ring.
engine::ModelPtr QuestFlag() {
  MeshBatch b(1);
  const Color mint = Color::Hex(0x5CC3A0);
  PlaceRing(b, 1.05f, 0.05f, 0.12f, 20, mint);
  b.Cylinder(Place({0, 0.8f, 0}), 0.05f, 0.04f, 1.6f, 6, p::White);
  b.Triangle({0, 1.55f, 0}, {0.75f, 1.35f, 0}, {0, 1.15f, 0}, mint);
  b.Triangle({0, 1.15f, 0}, {0.75f, 1.35f, 0}, {0, 1.55f, 0}, mint);
  b.Sphere(Place({0, 1.62f, 0}), 0.07f, 6, 4, p::Butter);
  return PlaceModel("QuestFlag", b);
}

/// The ring that marks a warp place, in lilac with four small stones.
engine::ModelPtr WarpRing() {
  MeshBatch b(1);
  PlaceRing(b, 0.9f, 0.04f, 0.12f, 18, p::Lilac);
  for (int k = 0; k < 4; ++k) {
    const float a = PlaceTau * (static_cast<float>(k) + 0.5f) / 4.0f;
    b.Sphere(Place({std::sin(a) * 0.9f, 0.1f, std::cos(a) * 0.9f}, {0, 0, 0}, {1, 1.4f, 1}), 0.1f, 6, 4,
             Color::Hex(0x8E7AD6));
  }
  return PlaceModel("WarpRing", b);
}

/// A person's heart: two round lobes over a point, in pink.
engine::ModelPtr Heart() {
  MeshBatch b(1);
  const Color pink = Color::Hex(0xFF6F8E);
  for (float x : {-0.1f, 0.1f}) b.Sphere(Place({x, 0.04f, 0}), 0.13f, 10, 6, pink);
  b.Box(Place({0, -0.08f, 0}, {0, 0, 45}), {0.19f, 0.19f, 0.16f}, pink);
  return PlaceModel("Heart", b);
}

}  // namespace

std::vector<Recipe> TownPlaceRecipes() {
  return {
      ModelRecipe("Models/Town/Places/Library", Library),
      ModelRecipe("Models/Town/Places/Station", Station),
      ModelRecipe("Models/Town/Places/Shrine", Shrine),
      ModelRecipe("Models/Town/Places/Torii", Torii),
      ModelRecipe("Models/Town/Places/Lighthouse", Lighthouse),
      ModelRecipe("Models/Town/Places/Harbour", Harbour),
      ModelRecipe("Models/Town/Markers/QuestSign", QuestSign),
      ModelRecipe("Models/Town/Markers/QuestRing", QuestRing),
      ModelRecipe("Models/Town/Markers/QuestFlag", QuestFlag),
      ModelRecipe("Models/Town/Markers/WarpRing", WarpRing),
      ModelRecipe("Models/Town/Markers/Heart", Heart),
  };
}

}  // namespace artbake
