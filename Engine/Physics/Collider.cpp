/*
 * Connects colliders to the physics world and supplies the small lookups of rigidbodies and hit
 * records. A collider registers when it joins, and changes to its shape go through ShapeChanged,
 * which passes them on at once if it is in a world. Rigidbodies only tell the world that
 * attachments are out of date, since a collider finds its body by searching up the hierarchy.
 */
#include "Engine/Physics/Collider.h"

#include <glm/gtc/matrix_transform.hpp>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/Collision.h"
#include "Engine/Physics/ControllerColliderHit.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/RaycastHit.h"
#include "Engine/Physics/Rigidbody.h"

namespace engine {

void Collider::SetIsTrigger(bool isTrigger) {
  if (_isTrigger == isTrigger) return;
  _isTrigger = isTrigger;
  ShapeChanged();
}

void Collider::SetCenter(const Vector3& center) {
  _center = center;
  ShapeChanged();
}

void Collider::ShapeChanged() {
  // Raised before Sync so the world already sees it; without a world the flag simply stays set.
  _shapeDirty = true;
  if (_world) _world->Sync(*this);
}

Rigidbody* Collider::AttachedRigidbody() const {
  return GetGameObject().GetComponentInParent<Rigidbody>();
}

void Collider::WorldPose(Vector3& position, Quaternion& rotation) const {
  position = GetTransform().TransformPoint(_center);
  rotation = GetTransform().Rotation();
}

void Collider::AppendTriangles(TriangleMesh& out) const {
  // Round shapes go into the navigation mesh as the box around them.
  Vector3 position;
  Quaternion rotation;
  WorldPose(position, rotation);
  ShapeDesc shape = WorldShape();
  Vector3 half{shape.radius};
  if (shape.type == ShapeType::Box) half = shape.halfExtents;
  // A capsule of radius 0.5 and height 2 along Y becomes half extents (0.5, 1, 0.5); a sphere
  // keeps its radius on all three axes.
  if (shape.type == ShapeType::Capsule) half[shape.axis] = shape.height * 0.5f;
  // The pose holds no scale, so WorldShape must return sizes already in world units.
  Matrix4x4 pose = glm::translate(Matrix4x4{1.0f}, position) * glm::mat4_cast(rotation);
  out.AppendBox(pose, half);
}

void Collider::JoinSystems() {
  Runtime::Current().GetService<PhysicsWorld>().Register(*this);
}

void Collider::LeaveSystems() {
  if (_world) _world->Unregister(*this);
}

Vector3 Rigidbody::Position() const {
  return GetTransform().Position();
}
Quaternion Rigidbody::Rotation() const {
  return GetTransform().Rotation();
}
void Rigidbody::MovePosition(const Vector3& position) {
  GetTransform().SetPosition(position);
}
void Rigidbody::MoveRotation(const Quaternion& rotation) {
  GetTransform().SetRotation(rotation);
}

void Rigidbody::JoinSystems() {
  if (auto* world = Runtime::Current().FindService<PhysicsWorld>()) world->MarkAttachmentsDirty();
}

void Rigidbody::LeaveSystems() {
  // Leaving copes with having no current runtime, whereas joining requires one.
  if (auto* runtime = Runtime::TryCurrent()) {
    if (auto* world = runtime->FindService<PhysicsWorld>()) world->MarkAttachmentsDirty();
  }
}

Transform* RaycastHit::GetTransform() const {
  // A ray hit may have no collider, and then both lookups give null.
  return collider ? &collider->GetTransform() : nullptr;
}
Rigidbody* RaycastHit::GetRigidbody() const {
  return collider ? collider->AttachedRigidbody() : nullptr;
}

GameObject& ControllerColliderHit::GetGameObject() const {
  // Returns a reference, so unlike RaycastHit this record needs a collider that is set and still
  // alive; the same holds for Collision below.
  return collider->GetGameObject();
}
Transform& ControllerColliderHit::GetTransform() const {
  return collider->GetTransform();
}

GameObject& Collision::GetGameObject() const {
  return collider->GetGameObject();
}
Transform& Collision::GetTransform() const {
  return collider->GetTransform();
}

}  // namespace engine
