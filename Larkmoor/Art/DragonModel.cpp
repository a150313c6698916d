#include "Larkmoor/Art/DragonModel.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>
#include <string>

#include "Engine/Render/Material.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "Larkmoor/Art/ArtPalette.h"
#include "Larkmoor/Art/MeshBatch.h"

namespace larkmoor {
// Named apart so that the helpers of the art files never meet in a batch of sources.
namespace dragon_art {
namespace {

using engine::Color;
using engine::Vector3;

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
  const Vector3 along = to - from;
  const float length = glm::length(along);
  const engine::Quaternion turn = glm::rotation(Vector3(0, 1, 0), along / length);
  engine::Matrix4x4 m = glm::translate(engine::Matrix4x4(1), (from + to) * 0.5f) * glm::mat4_cast(turn);
  b.Cylinder(m, ra, rb, length, sides, color);
}

/// A cone of `height` standing on `at`, leaning by `euler` degrees.
void Cone(MeshBatch& b, const Vector3& at, const Vector3& euler, float radius, float height, const Color& color) {
  const engine::Matrix4x4 m = Place(at, euler) * Place({0, height * 0.5f, 0});
  b.Cylinder(m, radius, 0.0f, height, 5, color);
}

/// A triangle seen from both sides.
void Sheet(MeshBatch& b, const Vector3& p, const Vector3& q, const Vector3& r, const Color& color) {
  b.Triangle(p, q, r, color);
  b.Triangle(p, r, q, color);
}

/// One part: an object at `local` of `parent` drawing `batch`.
engine::GameObject* Part(const char* name, engine::Transform& parent, const Vector3& local, const MeshBatch& batch,
                         const engine::MaterialPtr& material) {
  auto* part = engine::GameObject::Create(name, &parent);
  part->GetTransform().SetLocalPosition(local);
  part->AddComponent<engine::MeshFilter>(batch.Build(std::string("Dragon") + name, false));
  part->AddComponent<engine::MeshRenderer>(material);
  return part;
}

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

MeshBatch NeckMesh() {
  MeshBatch b(1);
  const Vector3 top(0, 1.065f, 0.746f);
  Rod(b, {0, 0, 0}, top, 0.44f, 0.3f, 8, Scale);
  // Belly scales down the front of the neck.
  Rod(b, {0, -0.05f, 0.18f}, top + Vector3(0, -0.05f, 0.12f), 0.34f, 0.22f, 6, Belly);
  for (int i = 1; i <= 3; ++i) {
    const Vector3 at = top * (0.25f * static_cast<float>(i));
    Cone(b, at + Vector3(0, 0.18f, -0.26f), {-60, 0, 0}, 0.1f, 0.3f, Spike);
  }
  return b;
}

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
      Cone(b, {0.2f * side, -0.16f, 0.7f + 0.13f * static_cast<float>(tooth)}, {180, 0, 0}, 0.035f, 0.12f, Horn);
    }
  }
  return b;
}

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
  auto at = [side](float x, float y, float z) { return Vector3(-x * side, y, z); };
  const Vector3 root = at(0, 0, 0);
  const Vector3 elbow = at(1.3f, 0.75f, -0.1f);
  const Vector3 tip = at(2.9f, 0.45f, -0.55f);
  const Vector3 t1 = at(0.35f, -0.12f, -1.05f);
  const Vector3 t2 = at(1.55f, -0.1f, -1.6f);
  const Vector3 t3 = at(2.6f, 0.12f, -1.25f);
  Sheet(b, root, elbow, t1, MembraneLight);
  Sheet(b, elbow, t2, t1, Membrane);
  Sheet(b, elbow, tip, t2, MembraneLight);
  Sheet(b, tip, t3, t2, Membrane);
  Rod(b, root, elbow, 0.13f, 0.09f, 6, ScaleDeep);
  Rod(b, elbow, tip, 0.09f, 0.04f, 6, ScaleDeep);
  Rod(b, elbow, t2, 0.05f, 0.02f, 4, ScaleDeep);
  Rod(b, elbow, t3, 0.05f, 0.02f, 4, ScaleDeep);
  Cone(b, elbow, {0, 0, 30 * side}, 0.06f, 0.26f, Horn);
  return b;
}

MeshBatch TailMesh(const Vector3& to, float ra, float rb, bool spade) {
  MeshBatch b(1);
  Rod(b, {0, 0, 0}, to, ra, rb, 7, Scale);
  Cone(b, to * 0.5f + Vector3(0, ra * 0.8f, 0), {-60, 0, 0}, ra * 0.35f, ra * 0.9f, Spike);
  if (spade) {
    b.Sphere(Place(to + Vector3(0, 0, -0.28f), {0, 45, 0}, {0.32f, 0.07f, 0.32f}), 1.0f, 4, 2, Spike);
  }
  return b;
}

MeshBatch LegMesh(bool back) {
  MeshBatch b(1);
  const float thigh = back ? 1.15f : 1.0f;
  b.Sphere(Place({0, 0, 0}, {0, 0, 0}, Vector3(0.36f, 0.44f, 0.46f) * thigh), 1.0f, 7, 5, Scale);
  Rod(b, {0, -0.1f, 0.02f}, {0, -0.8f, 0.1f}, 0.25f, 0.19f, 7, ScaleDeep);
  b.Box(Place({0, -0.84f, 0.18f}), {0.4f, 0.12f, 0.5f}, ScaleDeep);
  for (float x : {-0.12f, 0.0f, 0.12f}) Cone(b, {x, -0.86f, 0.42f}, {90, 0, 0}, 0.05f, 0.18f, Horn);
  return b;
}

}  // namespace
}  // namespace dragon_art

engine::GameObject* BuildDragonModel(engine::Transform* parent) {
  using namespace dragon_art;
  auto material = std::make_shared<engine::Material>("Standard", Color::White());
  material->SetName("Dragon");
  auto* model = engine::GameObject::Create("DragonModel", parent);
  using R = DragonRig;
  auto& body = Part(R::Body, model->GetTransform(), {0, 1.25f, 0}, BodyMesh(), material)->GetTransform();
  auto& neck = Part(R::Neck, body, {0, 0.35f, 1.25f}, NeckMesh(), material)->GetTransform();
  auto& head = Part(R::Head, neck, {0, 1.065f, 0.746f}, HeadMesh(), material)->GetTransform();
  Part(R::Jaw, head, {0, -0.17f, 0.24f}, JawMesh(), material);
  Part(R::WingL, body, {-0.68f, 0.52f, 0.35f}, WingMesh(1.0f), material);
  Part(R::WingR, body, {0.68f, 0.52f, 0.35f}, WingMesh(-1.0f), material);
  auto& tail = Part(R::Tail, body, {0, -0.05f, -1.4f}, TailMesh({0, -0.3f, -1.15f}, 0.4f, 0.28f, false), material)
                   ->GetTransform();
  auto& tail2 = Part(R::Tail2, tail, {0, -0.3f, -1.15f}, TailMesh({0, -0.2f, -1.05f}, 0.28f, 0.17f, false), material)
                    ->GetTransform();
  Part(R::Tail3, tail2, {0, -0.2f, -1.05f}, TailMesh({0, -0.05f, -0.95f}, 0.17f, 0.06f, true), material);
  Part(R::LegFL, body, {-0.62f, -0.36f, 0.85f}, LegMesh(false), material);
  Part(R::LegFR, body, {0.62f, -0.36f, 0.85f}, LegMesh(false), material);
  Part(R::LegBL, body, {-0.66f, -0.36f, -0.8f}, LegMesh(true), material);
  Part(R::LegBR, body, {0.66f, -0.36f, -0.8f}, LegMesh(true), material);
  return model;
}

}  // namespace larkmoor
