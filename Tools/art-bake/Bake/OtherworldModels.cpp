// The other world: the dragon (rigid parts that its clips swing about their joints), the gate to
// it that stands in the school yard, the arena on its floating island under a dusk sky, and the
// spark a hit throws.
#include "Tools/art-bake/Bake/OtherworldModels.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>
#include <string>

#include "Engine/Render/PrimitiveMesh.h"
#include "Larkmoor/Art/DragonModel.h"
#include "Tools/art-bake/Bake/Palette.h"

namespace artbake {
// Named apart so that these helpers never meet the other generators' in a batch of sources.
namespace dragon_art {
namespace {

using engine::Color;
using engine::Vector3;

// The sky's and the portal's colour stops write this same hex value out again, so a change here
// does not reach them.
constexpr Color Scale = Color::Hex(0x5B3C88);
constexpr Color ScaleDeep = Color::Hex(0x432B6B);
constexpr Color ScaleLight = Color::Hex(0x7652A8);
constexpr Color Belly = Color::Hex(0xE3A6CF);
constexpr Color Membrane = Color::Hex(0xC4579A);
constexpr Color MembraneLight = Color::Hex(0xE482B6);
constexpr Color Spike = palette::Coral;
constexpr Color Horn = palette::Cream;
constexpr Color Eye = palette::Butter;

/// A tapered rod from `a` to `b` (radius `ra` at a, `rb` at b).
void Rod(MeshBatch& b, const Vector3& from, const Vector3& to, float ra, float rb, int sides, const Color& color) {
  // `from` and `to` must differ: the direction is divided by its own length. The cylinder is
  // modelled upright about its centre, so it is first turned from +Y onto that direction and then
  // moved to the midpoint, which lands its ends on the two points.
  const Vector3 along = to - from;
  const float length = glm::length(along);
  const engine::Quaternion turn = glm::rotation(Vector3(0, 1, 0), along / length);
  engine::Matrix4x4 m = glm::translate(engine::Matrix4x4(1), (from + to) * 0.5f) * glm::mat4_cast(turn);
  b.Cylinder(m, ra, rb, length, sides, color);
}

/// A cone of `height` standing on `at`, leaning by `euler` degrees.
void Cone(MeshBatch& b, const Vector3& at, const Vector3& euler, float radius, float height, const Color& color) {
  // The inner Place lifts the cylinder by half its height so its base lies at the origin before
  // the lean; the cone then tilts about its base and stays rooted at `at`.
  const engine::Matrix4x4 m = Place(at, euler) * Place({0, height * 0.5f, 0});
  b.Cylinder(m, radius, 0.0f, height, 5, color);
}

/// A triangle seen from both sides.
void Sheet(MeshBatch& b, const Vector3& p, const Vector3& q, const Vector3& r, const Color& color) {
  // The second call swaps two corners to reverse the winding, so back-face culling leaves one of
  // the two visible from either side.
  b.Triangle(p, q, r, color);
  b.Triangle(p, r, q, color);
}

// The dragon looks along +Z. The six spikes run from z = 1.05 back to -1.05 and drop by 0.01 * i *
// i, so the last starts 0.25 lower than the first, following the curve of the back. Each is sunk
// 0.08 so that no gap shows at its base.
MeshBatch BodyMesh() {
  MeshBatch b(1);
  b.Sphere(Place({0, 0, 0}, {0, 0, 0}, {0.95f, 0.78f, 1.55f}), 1.0f, 10, 7, Scale);
  b.Sphere(Place({0, -0.3f, 0.25f}, {0, 0, 0}, {0.72f, 0.5f, 1.2f}), 1.0f, 10, 6, Belly);
  b.Sphere(Place({0, 0.12f, 1.05f}, {0, 0, 0}, {0.74f, 0.7f, 0.75f}), 1.0f, 9, 6, ScaleLight);
  for (int i = 0; i < 6; ++i) {
    const float z = 1.05f - 0.42f * static_cast<float>(i);
    const float y = 0.78f - 0.04f * static_cast<float>(i * i) * 0.25f;
    Cone(b, {0, y - 0.08f, z}, {-28, 0, 0}, 0.15f, 0.42f - 0.03f * static_cast<float>(i), Spike);
  }
  return b;
}

// `top` is also where Dragon() hangs the head node, so the two values must change together or the
// head parts from the neck. It lies about 1.3 from the joint, leaning some 35 degrees forward.
MeshBatch NeckMesh() {
  MeshBatch b(1);
  const Vector3 top(0, 1.065f, 0.746f);
  Rod(b, {0, 0, 0}, top, 0.44f, 0.3f, 8, Scale);
  // Belly scales down the front of the neck.
  Rod(b, {0, -0.05f, 0.18f}, top + Vector3(0, -0.05f, 0.12f), 0.34f, 0.22f, 6, Belly);
  for (int i = 1; i <= 3; ++i) {
    // Spikes at a quarter, half and three quarters of the neck, moved up and back from its middle
    // line to the rear surface and leaning backwards.
    const Vector3 at = top * (0.25f * static_cast<float>(i));
    Cone(b, at + Vector3(0, 0.18f, -0.26f), {-60, 0, 0}, 0.1f, 0.3f, Spike);
  }
  return b;
}

// Built about the joint with the neck, with the snout reaching along +Z. Paired features come from
// one loop over `side`, which flips both x and the roll, so the horns splay outwards on both
// sides.
MeshBatch HeadMesh() {
  MeshBatch b(1);
  b.Sphere(Place({0, 0.08f, 0.05f}, {0, 0, 0}, {0.42f, 0.36f, 0.5f}), 1.0f, 9, 6, Scale);
  b.Box(Place({0, 0.0f, 0.62f}, {8, 0, 0}), {0.5f, 0.32f, 0.8f}, ScaleLight);
  b.Box(Place({0, 0.2f, 0.32f}, {-6, 0, 0}), {0.62f, 0.12f, 0.36f}, ScaleDeep);
  for (float side : {-1.0f, 1.0f}) {
    b.Sphere(Place({0.22f * side, 0.2f, 0.44f}), 0.085f, 6, 4, Eye);
    b.Sphere(Place({0.12f * side, 0.1f, 1.02f}), 0.045f, 5, 3, ScaleDeep);
    Cone(b, {0.2f * side, 0.3f, -0.12f}, {-55, 0, -18 * side}, 0.1f, 0.62f, Horn);
    Cone(b, {0.36f * side, 0.05f, -0.05f}, {-80, 0, -55 * side}, 0.06f, 0.34f, Horn);
    for (int tooth = 0; tooth < 3; ++tooth) {
      // Turned half over so the points hang down. JawMesh's teeth stand upright and a little
      // further in, at x = 0.17 against 0.2 here, so the rows pass each other when the mouth
      // closes.
      Cone(b, {0.2f * side, -0.16f, 0.7f + 0.13f * static_cast<float>(tooth)}, {180, 0, 0}, 0.035f, 0.12f, Horn);
    }
  }
  return b;
}

// The origin is the hinge: the long box spans about z = 0.01 to 0.87, all in front of it, so
// turning the node about X swings the whole jaw. Moving the boxes without the node would shift the
// hinge.
MeshBatch JawMesh() {
  MeshBatch b(1);
  b.Box(Place({0, -0.06f, 0.44f}, {-4, 0, 0}), {0.46f, 0.15f, 0.86f}, Belly);
  b.Box(Place({0, -0.12f, 0.2f}), {0.4f, 0.1f, 0.4f}, Scale);
  for (float side : {-1.0f, 1.0f}) {
    for (int tooth = 0; tooth < 3; ++tooth) {
      Cone(b, {0.17f * side, 0.0f, 0.5f + 0.12f * static_cast<float>(tooth)}, {0, 0, 0}, 0.03f, 0.1f, Horn);
    }
  }
  return b;
}

/// The left wing, spread towards -X; `side` -1 mirrors it into the right one.
MeshBatch WingMesh(float side) {
  MeshBatch b(1);
  // Takes x as the distance outwards from the shoulder, so one set of numbers serves both wings.
  // Mirroring points this way reverses the triangles' winding, which does no harm because Sheet
  // draws both faces.
  auto at = [side](float x, float y, float z) { return Vector3(-x * side, y, z); };
  const Vector3 root = at(0, 0, 0);
  const Vector3 elbow = at(1.3f, 0.75f, -0.1f);
  const Vector3 tip = at(2.9f, 0.45f, -0.55f);
  const Vector3 t1 = at(0.35f, -0.12f, -1.05f);
  const Vector3 t2 = at(1.55f, -0.1f, -1.6f);
  const Vector3 t3 = at(2.6f, 0.12f, -1.25f);
  // Four triangles share their edges to form one membrane from the arm bones to the trailing
  // points t1, t2 and t3; moving a named point moves the triangles and rods that use it together.
  Sheet(b, root, elbow, t1, MembraneLight);
  Sheet(b, elbow, t2, t1, Membrane);
  Sheet(b, elbow, tip, t2, MembraneLight);
  Sheet(b, tip, t3, t2, Membrane);
  Rod(b, root, elbow, 0.13f, 0.09f, 6, ScaleDeep);
  Rod(b, elbow, tip, 0.09f, 0.04f, 6, ScaleDeep);
  Rod(b, elbow, t2, 0.05f, 0.02f, 4, ScaleDeep);
  Rod(b, elbow, t3, 0.05f, 0.02f, 4, ScaleDeep);
  // The roll carries `side` too, so the claw at the elbow leans outwards on either wing.
  Cone(b, elbow, {0, 0, 30 * side}, 0.06f, 0.26f, Horn);
  return b;
}

// One tail segment from its joint at the origin to `to`. The next segment's node must sit at `to`,
// and its `ra` should equal this `rb`, for the taper to run on unbroken: 0.4 to 0.28, 0.28 to
// 0.17, 0.17 to 0.06.
MeshBatch TailMesh(const Vector3& to, float ra, float rb, bool spade) {
  MeshBatch b(1);
  Rod(b, {0, 0, 0}, to, ra, rb, 7, Scale);
  Cone(b, to * 0.5f + Vector3(0, ra * 0.8f, 0), {-60, 0, 0}, ra * 0.35f, ra * 0.9f, Spike);
  if (spade) {
    // A four-sided sphere squashed to 0.07 makes a flat blade, centred 0.28 behind the tip so that
    // it overlaps the end of the rod.
    b.Sphere(Place(to + Vector3(0, 0, -0.28f), {0, 45, 0}, {0.32f, 0.07f, 0.32f}), 1.0f, 4, 2, Spike);
  }
  return b;
}

// The origin is the hip. `back` enlarges only the thigh, so all four feet reach the same depth:
// the sole is at -0.84 - 0.06 = -0.90, and with the hip at 1.25 - 0.36 = 0.89 it meets the ground
// at about y = 0. A change to the leg's length needs the body's height changed with it.
MeshBatch LegMesh(bool back) {
  MeshBatch b(1);
  const float thigh = back ? 1.15f : 1.0f;
  b.Sphere(Place({0, 0, 0}, {0, 0, 0}, Vector3(0.36f, 0.44f, 0.46f) * thigh), 1.0f, 7, 5, Scale);
  Rod(b, {0, -0.1f, 0.02f}, {0, -0.8f, 0.1f}, 0.25f, 0.19f, 7, ScaleDeep);
  b.Box(Place({0, -0.84f, 0.18f}), {0.4f, 0.12f, 0.5f}, ScaleDeep);
  // A 90 degree pitch lays the claws along +Z, starting just inside the foot's front face at z =
  // 0.43.
  for (float x : {-0.12f, 0.0f, 0.12f}) Cone(b, {x, -0.86f, 0.42f}, {90, 0, 0}, 0.05f, 0.18f, Horn);
  return b;
}

}  // namespace

/// The dragon: a node per part, each drawing its own mesh, all in one material.
engine::ModelPtr Dragon() {
  auto model = std::make_shared<engine::Model>();
  model->name = "DragonModel";
  auto material = std::make_shared<engine::Material>("Standard", Color::White());
  material->SetName("Dragon");
  // Node 0 is an empty root that holds no mesh; the body hangs from it by parent index 0.
  model->nodes.push_back({.name = "DragonModel"});
  // Appends a mesh and the node that draws it, and returns the node's index for its children to
  // name as parent. A parent must therefore be added before its children. `local` is the joint's
  // position in the parent's space, and the mesh is modelled around that joint.
  auto part = [&](const char* name, int parent, const Vector3& local, const MeshBatch& batch) {
    model->meshes.push_back({batch.Build(std::string("Dragon") + name, false), {material}});
    model->nodes.push_back(
        {.name = name, .parent = parent, .position = local, .mesh = static_cast<int>(model->meshes.size()) - 1});
    return static_cast<int>(model->nodes.size()) - 1;
  };
  using R = larkmoor::DragonRig;
  const int body = part(R::Body, 0, {0, 1.25f, 0}, BodyMesh());
  const int neck = part(R::Neck, body, {0, 0.35f, 1.25f}, NeckMesh());
  // The same point as `top` in NeckMesh.
  const int head = part(R::Head, neck, {0, 1.065f, 0.746f}, HeadMesh());
  part(R::Jaw, head, {0, -0.17f, 0.24f}, JawMesh());
  part(R::WingL, body, {-0.68f, 0.52f, 0.35f}, WingMesh(1.0f));
  part(R::WingR, body, {0.68f, 0.52f, 0.35f}, WingMesh(-1.0f));
  const int tail = part(R::Tail, body, {0, -0.05f, -1.4f}, TailMesh({0, -0.3f, -1.15f}, 0.4f, 0.28f, false));
  // Each tail position repeats the `to` of the segment before it, so a bend at one joint carries
  // the rest of the tail along.
  const int tail2 = part(R::Tail2, tail, {0, -0.3f, -1.15f}, TailMesh({0, -0.2f, -1.05f}, 0.28f, 0.17f, false));
  part(R::Tail3, tail2, {0, -0.2f, -1.05f}, TailMesh({0, -0.05f, -0.95f}, 0.17f, 0.06f, true));
  part(R::LegFL, body, {-0.62f, -0.36f, 0.85f}, LegMesh(false));
  part(R::LegFR, body, {0.62f, -0.36f, 0.85f}, LegMesh(false));
  part(R::LegBL, body, {-0.66f, -0.36f, -0.8f}, LegMesh(true));
  part(R::LegBR, body, {0.66f, -0.36f, -0.8f}, LegMesh(true));
  return model;
}

}  // namespace dragon_art

namespace arena_art {
namespace {

using engine::Color;
using engine::Vector3;

// Only Floor reads this; the pillars' ring at 14.2 and the flag stones' distances are numbers of
// their own and do not follow it.
constexpr float Radius = 16.0f;  // the floor's; the arena's layout keeps the player inside it

constexpr float Tau = 6.2831853f;
constexpr Color Stone = Color::Hex(0x7C6898);
constexpr Color StoneLight = Color::Hex(0x917DAD);
constexpr Color StoneDeep = Color::Hex(0x5F4E7E);
constexpr Color Cliff = Color::Hex(0x3A2D58);
constexpr Color Rune = Color::Hex(0xE7D2FF);
constexpr Color Crystal = Color::Hex(0x9EE6F0);
constexpr Color CrystalPink = Color::Hex(0xF3A6D8);
constexpr Color Peak = Color::Hex(0x3B2A5E);
constexpr Color PeakFar = Color::Hex(0x55407E);

// Blends linearly and sets alpha to 1 whatever the inputs hold. `t` is not clamped here; SkyDome
// passes values from 0 to 1.
Color Mix(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1.0f};
}

/// The sky from the horizon (band 0) to the top, in bands of colour.
void SkyDome(MeshBatch& b, float radius) {
  constexpr int Bands = 14;
  constexpr int Sides = 28;
  const Color stops[] = {Color::Hex(0xF6B48A), Color::Hex(0xE58A9E), Color::Hex(0xA55D9E), Color::Hex(0x5B3C88),
                         Color::Hex(0x2E1F4F)};
  auto at = [&](int band, int side) {
    // Bands divide the quarter turn from horizon to zenith, so band 0 lies at y = 0 and band 14 at
    // the top.
    const float up = 1.5707963f * static_cast<float>(band) / Bands;
    const float around = Tau * static_cast<float>(side) / Sides;
    return Vector3(std::cos(up) * std::sin(around), std::sin(up), std::cos(up) * std::cos(around)) * radius;
  };
  // Band -1 is a skirt that drops straight down from the horizon by 0.3 of the radius, hiding the
  // void below eye level.
  for (int band = -1; band < Bands; ++band) {
    // Maps the bands onto the four gaps between five stops. Band 5 gives 5 / 13 * 4 = 1.54, a
    // little over halfway from stop 1 to stop 2; the clamp gives the skirt the horizon's colour.
    const float t = std::clamp(static_cast<float>(band) / (Bands - 1), 0.0f, 1.0f) * 4.0f;
    // The top band gives t = 4, and the limit of 3 keeps `stop + 1` inside the array; the blend
    // then reaches 1, the last colour.
    const int stop = std::min(3, static_cast<int>(t));
    const Color color = Mix(stops[stop], stops[stop + 1], t - static_cast<float>(stop));
    for (int side = 0; side < Sides; ++side) {
      // Seen from inside: wound so the inner face is the front.
      const Vector3 low0 = band < 0 ? at(0, side) - Vector3(0, radius * 0.3f, 0) : at(band, side);
      const Vector3 low1 = band < 0 ? at(0, side + 1) - Vector3(0, radius * 0.3f, 0) : at(band, side + 1);
      const Vector3 high0 = band < 0 ? at(0, side) : at(band + 1, side);
      const Vector3 high1 = band < 0 ? at(0, side + 1) : at(band + 1, side + 1);
      b.Triangle(low0, high1, low1, color);
      b.Triangle(low0, high0, high1, color);
    }
  }
}

// A ring of tapered five-sided peaks made irregular by remainders instead of random numbers, so
// each bake gives the same result. The angle shifts by at most 0.74 of a step, which keeps
// neighbours in order.
void Peaks(MeshBatch& b) {
  for (int i = 0; i < 22; ++i) {
    const float around = Tau * (static_cast<float>(i) + 0.37f * static_cast<float>(i % 3)) / 22.0f;
    const float distance = 52.0f + 7.0f * static_cast<float>(i % 4);
    const float height = 9.0f + 6.0f * static_cast<float>((i * 7) % 5);
    // Adding half the height puts the foot of a peak at y = -6 however tall it is; heights run
    // from 9 to 33.
    const Vector3 at(std::sin(around) * distance, -6.0f + height * 0.5f, std::cos(around) * distance);
    b.Cylinder(Place(at, {0, 20.0f * static_cast<float>(i), 0}), 6.0f + static_cast<float>(i % 3), 0.4f, height, 5,
               i % 2 == 0 ? Peak : PeakFar);
  }
}

void Floor(MeshBatch& b) {
  const float r = Radius;
  // The slab's top is at y = 0, the level on which the pillars and the thin discs are set.
  b.Cylinder(Place({0, -0.15f, 0}), r, r, 0.3f, 40, Stone);
  // Cylinder takes the lower radius first, so the island narrows downwards. This piece ends at y =
  // -6.9 and the next begins at -6.8 with the same 0.78 radius, so the two overlap without a step.
  b.Cylinder(Place({0, -3.6f, 0}), r * 0.78f, r * 0.98f, 6.6f, 20, Cliff);
  b.Cylinder(Place({0, -8.0f, 0}), r * 0.3f, r * 0.78f, 2.4f, 14, StoneDeep);
  // Paving rings and a rune circle the dragon stands in.
  b.Cylinder(Place({0, 0.02f, 0}), r - 1.2f, r - 1.2f, 0.04f, 40, StoneLight);
  // Rings are made by stacking discs: each smaller one has its top 0.02 higher and covers the
  // middle of the one below. Here a band 0.4 wide stays visible; the order of heights matters, and
  // equal heights would flicker.
  b.Cylinder(Place({0, 0.04f, 0}), r - 1.6f, r - 1.6f, 0.04f, 40, Stone);
  b.Cylinder(Place({0, 0.06f, 4}), 6.2f, 6.2f, 0.04f, 36, Rune);
  b.Cylinder(Place({0, 0.08f, 4}), 5.9f, 5.9f, 0.04f, 36, Stone);
  // Joining each of six points on a circle to the one two places on draws two crossed triangles, a
  // six-pointed star. The strips lie at y = 0.11, just over the disc whose top is at 0.10.
  for (int i = 0; i < 6; ++i) {
    const float a = Tau * static_cast<float>(i) / 6.0f;
    const float a2 = Tau * static_cast<float>(i + 2) / 6.0f;
    const Vector3 p(std::sin(a) * 5.6f, 0.11f, 4 + std::cos(a) * 5.6f);
    const Vector3 q(std::sin(a2) * 5.6f, 0.11f, 4 + std::cos(a2) * 5.6f);
    // Horizontal and at right angles to the strip; 0.09 to either side makes it 0.18 wide.
    const Vector3 side = glm::normalize(glm::cross(q - p, Vector3(0, 1, 0))) * 0.09f;
    b.Quad(p - side, p + side, q + side, q - side, Rune);
  }
  // Flag stones scattered over the floor.
  for (int i = 0; i < 26; ++i) {
    const float a = Tau * static_cast<float>(i) / 26.0f + 0.2f * static_cast<float>(i % 3);
    // The remainder scatters the distances between 8 and about 12.3, so neighbouring stones do not
    // line up in a ring.
    const float d = 8.0f + 5.0f * static_cast<float>((i * 5) % 7) / 7.0f;
    // 57.3 turns radians into degrees for Place, which sets the long side of the stone across the
    // line from the centre.
    b.Box(Place({std::sin(a) * d, 0.07f, std::cos(a) * d}, {0, a * 57.3f, 0}), {1.3f, 0.06f, 0.9f},
          i % 2 == 0 ? StoneLight : StoneDeep);
  }
}

// The half step turns the ring so that no pillar stands on the X or Z axis, leaving the view along
// them open. Stone and crystal go into separate batches because they end up in models with
// different shaders.
void Pillars(MeshBatch& stone, MeshBatch& glow) {
  for (int i = 0; i < 8; ++i) {
    const float a = Tau * (static_cast<float>(i) + 0.5f) / 8.0f;
    const Vector3 at(std::sin(a) * 14.2f, 0, std::cos(a) * 14.2f);
    const float height = 3.2f + 0.8f * static_cast<float>(i % 3);
    stone.Cylinder(Place(at + Vector3(0, 0.25f, 0)), 0.9f, 0.85f, 0.5f, 7, StoneDeep);
    stone.Cylinder(Place(at + Vector3(0, 0.5f + height * 0.5f, 0), {0, a * 57.3f, 0}), 0.55f, 0.45f, height, 6,
                   StoneLight);
    const Color tint = i % 2 == 0 ? Crystal : CrystalPink;
    // With a height of 3.2 the column ends at 0.5 + 3.2 = 3.7, and the crystal, centred at 4.5
    // with a half height of 0.6 * 1.3 = 0.78, begins at 3.72, just above it.
    glow.Sphere(Place(at + Vector3(0, 1.3f + height, 0), {0, a * 57.3f, 0}, {0.55f, 1.3f, 0.55f}), 0.6f, 5, 3, tint);
  }
}

void FloatingRocks(MeshBatch& b, MeshBatch& glow) {
  for (int i = 0; i < 9; ++i) {
    const float a = Tau * static_cast<float>(i) / 9.0f + 0.3f;
    const float d = 22.0f + 4.0f * static_cast<float>(i % 3);
    const Vector3 at(std::sin(a) * d, 2.0f + 2.5f * static_cast<float>((i * 3) % 4), std::cos(a) * d);
    const float size = 1.0f + 0.5f * static_cast<float>(i % 3);
    // The 180 degree roll turns the cylinder upside down, so its wide end becomes the top and the
    // rock tapers downwards. At size 1 that top is at 0.8, where the slab above begins.
    b.Cylinder(Place(at, {0, a * 57.3f, 180}), size, size * 0.2f, size * 1.6f, 5, Cliff);
    b.Cylinder(Place(at + Vector3(0, size * 0.85f, 0)), size, size, 0.1f, 5, StoneLight);
    glow.Sphere(Place(at + Vector3(0, size * 0.9f + 0.4f, 0), {0, 0, 0}, {0.3f, 0.7f, 0.3f}), 0.6f, 4, 2,
                i % 2 == 0 ? CrystalPink : Crystal);
  }
}

}  // namespace

// `name` serves the model, its node, its mesh and its material alike.
engine::ModelPtr Part(const std::string& name, const MeshBatch& batch, const std::string& shader) {
  auto model = StaticModel(name, batch.Build(name, false), name);
  // StaticModel puts one shared material in each sub-mesh slot, so changing the first changes them
  // all.
  model->meshes.front().materials.front()->SetShaderName(shader);
  return model;
}

// At a radius of 80 the dome's skirt reaches down to y = -24, well below the feet of the peaks at
// -6.
engine::ModelPtr Sky() {
  MeshBatch sky(1);
  SkyDome(sky, 80.0f);
  sky.Sphere(Place({-14, 7, 76}), 6.5f, 14, 8, Color::Hex(0xFFD9A0));
  sky.Sphere(Place({-14, 7, 77}), 9.0f, 14, 8, Color::Hex(0xF9C29A));
  return Part("ArenaSky", sky, "Unlit");
}

engine::ModelPtr PeaksModel() {
  MeshBatch peaks(1);
  Peaks(peaks);
  return Part("ArenaPeaks", peaks, "Standard");
}

engine::ModelPtr FloorModel() {
  MeshBatch floor(1);
  Floor(floor);
  return Part("ArenaFloor", floor, "Standard");
}

/// The pillars and the floating rocks (stone), and the crystals on them (glow).
engine::ModelPtr Stones(bool glowing) {
  // Both batches are filled on each call and one is dropped. Running the same loops for both
  // models keeps the crystals over their stones, provided the two are placed with the same
  // transform.
  MeshBatch stone(1), glow(1);
  Pillars(stone, glow);
  FloatingRocks(stone, glow);
  return glowing ? Part("ArenaCrystals", glow, "Unlit") : Part("ArenaStones", stone, "Standard");
}

}  // namespace arena_art

namespace boss_gate_art {
namespace {

using engine::Color;
using engine::Vector3;

// These share names with the arena's colours but not values; the separate namespaces keep them
// apart.
constexpr Color Stone = Color::Hex(0x6B5690);
constexpr Color StoneDeep = Color::Hex(0x4A3A6B);
constexpr Color Glow = Color::Hex(0xE7D2FF);

constexpr float HalfWidth = 1.7f;  // from the middle to each pillar's centre

}  // namespace

/// Two dusk-stone pillars under an arch, facing -Z, and between them a node "Portal" of violet
/// rings (the game turns it).
engine::ModelPtr BossGate() {
  const float w = HalfWidth;
  MeshBatch stone(1);
  for (float side : {-1.0f, 1.0f}) {
    // The pieces stack by height: plinth to 0.4, column from 0.4 to 4.0, cap up to 4.25, and the
    // crystal from there to 5.25.
    stone.Box(Place({side * w, 0.2f, 0}), {1.1f, 0.4f, 1.1f}, StoneDeep);
    stone.Cylinder(Place({side * w, 2.2f, 0}, {0, 45, 0}), 0.48f, 0.42f, 3.6f, 6, Stone);
    stone.Box(Place({side * w, 4.1f, 0}), {1.0f, 0.3f, 1.0f}, StoneDeep);
    stone.Sphere(Place({side * w, 4.75f, 0}, {0, 0, 0}, {0.45f, 1.0f, 0.45f}), 0.5f, 5, 3, palette::Lilac);
  }
  // The arch: blocks along a half circle over the pillars.
  for (int k = 0; k <= 6; ++k) {
    // Seven blocks at 30 degree steps, from the right pillar (k = 0) over the crown at y = 5.4 (k
    // = 3) to the left one. The rise is 1.1 against a half width of 1.7, so the arch is flattened;
    // taking 90 from the angle leaves the crown block level.
    const float a = 3.14159265f * static_cast<float>(k) / 6.0f;
    const Vector3 at(std::cos(a) * w, 4.3f + std::sin(a) * 1.1f, 0);
    stone.Box(Place(at, {0, 0, a * 57.29578f - 90.0f}), {0.7f, 0.5f, 0.8f}, k % 2 == 0 ? Stone : StoneDeep);
  }
  // A round step in front of the gate, stacked like the arena's rings: each smaller disc tops the
  // last by 0.02, leaving a glowing band 0.15 wide.
  stone.Cylinder(Place({0, 0.04f, -1.6f}), 1.7f, 1.7f, 0.08f, 20, StoneDeep);
  stone.Cylinder(Place({0, 0.06f, -1.6f}), 1.45f, 1.45f, 0.08f, 20, Glow);
  stone.Cylinder(Place({0, 0.08f, -1.6f}), 1.3f, 1.3f, 0.08f, 20, Stone);
  // The portal: rings from a pale rim to a deep middle, a little apart so none fight.
  MeshBatch rings(1);
  const Color colors[] = {Color::Hex(0xF3C6F0), Color::Hex(0xC68BE8), Color::Hex(0x8E5BD0), Color::Hex(0x5B3C88),
                          Color::Hex(0x2E1F4F)};
  for (int i = 0; i < 5; ++i) {
    const float radius = 1.35f - 0.26f * static_cast<float>(i);
    // Each smaller disc moves 0.02 further towards -Z, the gate's front, so from there it shows
    // against the middle of the larger one.
    const float depth = 0.02f * static_cast<float>(i);
    rings.Cylinder(Place({0, 0, -depth}, {90, 0, 15.0f * static_cast<float>(i)}), radius, radius, 0.04f, 9, colors[i]);
  }
  auto model = std::make_shared<engine::Model>();
  model->name = "BossGateModel";
  auto stoneMaterial = std::make_shared<engine::Material>("Standard", Color::White());
  stoneMaterial->SetName("BossGateStone");
  auto portalMaterial = std::make_shared<engine::Material>("Unlit", Color::White());
  portalMaterial->SetName("BossGatePortal");
  // The order of these two calls fixes the mesh indices that the nodes below refer to: 0 for the
  // stone, 1 for the rings.
  model->meshes.push_back({stone.Build("BossGateStone", false), {stoneMaterial}});
  model->meshes.push_back({rings.Build("BossGatePortal", false), {portalMaterial}});
  model->nodes.push_back({.name = "BossGateModel", .mesh = 0});
  // The rings are modelled around their own origin and raised by the node, so turning the node
  // spins them in place.
  model->nodes.push_back({.name = "Portal", .parent = 0, .position = {0, 2.5f, 0}, .mesh = 1});
  return model;
}

}  // namespace boss_gate_art

// Nothing is modelled here: the builders are handed over as functions and run when a recipe's
// bytes are asked for. Paths carry no extension, since ModelRecipe adds ".glb".
std::vector<Recipe> OtherworldRecipes() {
  return {
      ModelRecipe("Models/Otherworld/Dragon", dragon_art::Dragon),
      ModelRecipe("Models/Otherworld/BossGate", boss_gate_art::BossGate),
      ModelRecipe("Models/Otherworld/ArenaSky", arena_art::Sky),
      ModelRecipe("Models/Otherworld/ArenaPeaks", arena_art::PeaksModel),
      ModelRecipe("Models/Otherworld/ArenaFloor", arena_art::FloorModel),
      ModelRecipe("Models/Otherworld/ArenaStones", [] { return arena_art::Stones(false); }),
      ModelRecipe("Models/Otherworld/ArenaCrystals", [] { return arena_art::Stones(true); }),
      // One star of a hit's spark (the game paints each its own colour).
      ModelRecipe("Models/Effects/SparkStar",
                  [] { return StaticModel("SparkStar", engine::PrimitiveMesh::Sphere(0.5f, 6, 3), "SparkStar"); }),
  };
}

}  // namespace artbake
