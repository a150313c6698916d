#pragma once
/// The collision world under the physics components: shapes placed in a Bullet collision world
/// (no dynamics), queried by rays, capsule sweeps and overlap tests. Knows nothing of components,
/// so the sliding and trigger rules can be tested on bare shapes.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Physics/TriangleMesh.h"

class btCollisionConfiguration;
class btCollisionDispatcher;
class btBroadphaseInterface;
class btCollisionWorld;
class btCollisionObject;
class btCollisionShape;
class btCapsuleShape;

namespace engine {

using BodyId = int;
inline constexpr BodyId NoBody = -1;

enum class ShapeType { Box = 0, Sphere = 1, Capsule = 2, Mesh = 3 };

/// A shape in world units (scale already applied). Capsules stand along `axis` (0 = X, 1 = Y,
/// 2 = Z); `height` is their full length, caps included.
struct ShapeDesc {
  ShapeType type = ShapeType::Box;
  Vector3 halfExtents{0.5f, 0.5f, 0.5f};
  float radius = 0.5f;
  float height = 2.0f;
  int axis = 1;
  std::shared_ptr<const TriangleMesh> mesh;
  Vector3 meshScale{1.0f};

  static ShapeDesc Box(const Vector3& halfExtents);
  static ShapeDesc Sphere(float radius);
  static ShapeDesc Capsule(float radius, float height, int axis = 1);
  static ShapeDesc Mesh(std::shared_ptr<const TriangleMesh> mesh, const Vector3& scale = Vector3{1.0f});
};

/// Static bodies never move by themselves and meet only moving ones; moving bodies (controllers,
/// kinematic bodies and the colliders carried by them) meet everything.
enum class BodyKind { Static = 0, Moving = 1 };

/// How a body takes part: static or moving, trigger or solid, its layer and group.
struct BodyOptions {
  BodyKind kind = BodyKind::Static;
  bool isTrigger = false;
  int layer = 0;
  /// Bodies of one group (a controller and the colliders it carries) never report each other.
  int group = 0;
};

/// The nearest body a ray met.
struct RayHit {
  BodyId body = NoBody;
  Vector3 point{0.0f};
  Vector3 normal{0.0f};
  float distance = 0.0f;
};

/// The first body a swept capsule met.
struct SweepHit {
  BodyId body = NoBody;
  Vector3 point{0.0f};
  /// Points from the obstacle towards the swept shape.
  Vector3 normal{0.0f};
  /// 0..1 along the sweep.
  float fraction = 1.0f;
};

/// Which bodies a query sees.
struct QueryFilter {
  std::uint32_t layerMask = 0xFFFFFFFFu;
  bool hitTriggers = false;
  /// Only trigger bodies (what a solid body can report overlaps with).
  bool onlyTriggers = false;
  BodyId ignore = NoBody;
  /// When not 0, bodies of this group are skipped (a controller's own colliders).
  int ignoreGroup = 0;
  /// When >= 0, bodies on layers that this layer ignores (IgnoreLayerCollision) are skipped.
  int collidingLayer = -1;
};

/// One body of an overlapping pair, with its penetration (positive when the shapes overlap).
struct Contact {
  BodyId other = NoBody;
  /// Pushes the queried body out of `other`.
  Vector3 normal{0.0f};
  float depth = 0.0f;
  Vector3 point{0.0f};
};

/// Bodies in a Bullet collision world and the queries on them.
class CollisionWorld {
 public:
  CollisionWorld();
  ~CollisionWorld();
  CollisionWorld(const CollisionWorld&) = delete;
  CollisionWorld& operator=(const CollisionWorld&) = delete;

  BodyId Add(const ShapeDesc& shape, const Vector3& position, const Quaternion& rotation, const BodyOptions& options);
  void Remove(BodyId body);
  bool Contains(BodyId body) const;
  void SetPose(BodyId body, const Vector3& position, const Quaternion& rotation);
  void SetShape(BodyId body, const ShapeDesc& shape);
  void SetOptions(BodyId body, const BodyOptions& options);
  const BodyOptions& Options(BodyId body) const;
  Vector3 Position(BodyId body) const;
  std::size_t BodyCount() const { return _liveCount; }

  /// Layers that ignore each other: no sweeps stop and no overlaps are reported between them.
  void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  bool LayersCollide(int layerA, int layerB) const;

  std::optional<RayHit> Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                const QueryFilter& filter) const;
  /// The first solid body a capsule meets moving from `from` to `to` (its centre), ignoring
  /// surfaces it moves away from.
  std::optional<SweepHit> SweepCapsule(float radius, float height, const Vector3& from, const Vector3& to,
                                       const QueryFilter& filter) const;
  /// The first solid body a sphere meets moving from `from` to `to` (its centre). Unlike a
  /// capsule sweep it passes out of bodies it starts inside (a camera backing out of a player).
  std::optional<SweepHit> SweepSphere(float radius, const Vector3& from, const Vector3& to,
                                      const QueryFilter& filter) const;
  /// Every body whose shape overlaps or touches `body`'s shape.
  void Contacts(BodyId body, const QueryFilter& filter, std::vector<Contact>& out) const;
  /// Every pair of bodies that overlap where one is a trigger and one is moving, each pair once
  /// with the lower id first.
  void TriggerOverlaps(std::vector<std::pair<BodyId, BodyId>>& out) const;

 private:
  struct Body;
  Body& Get(BodyId body);
  const Body& Get(BodyId body) const;
  void BuildShape(Body& body, const ShapeDesc& shape);
  void ApplyFilter(Body& body);
  bool Accepts(const Body& body, const QueryFilter& filter) const;
  /// A sweep that passes through the bodies in `skip`.
  std::optional<SweepHit> Sweep(float radius, float height, const Vector3& from, const Vector3& to,
                                const QueryFilter& filter, const BodyId* skip, int skipCount) const;
  /// Whether a sphere at `at` reaches into the body (not merely touching it).
  bool SphereInside(float radius, const Vector3& at, BodyId body) const;

  std::unique_ptr<btCollisionConfiguration> _configuration;
  std::unique_ptr<btCollisionDispatcher> _dispatcher;
  std::unique_ptr<btBroadphaseInterface> _broadphase;
  std::unique_ptr<btCollisionWorld> _world;
  std::vector<std::unique_ptr<Body>> _bodies;
  std::vector<BodyId> _free;
  std::vector<BodyId> _moving;
  std::size_t _liveCount = 0;
  std::uint32_t _layerCollisions[32];
  /// The shape of a sweep, kept per size: controllers and cameras of a few sizes sweep every
  /// frame and none of them makes a new shape once each size has one.
  btCapsuleShape& SweepShape(float radius, float cylinder) const;
  mutable std::vector<std::unique_ptr<btCapsuleShape>> _sweepShapes;
  mutable std::vector<Contact> _contactScratch;  // TriggerOverlaps' contacts of one body
};

}  // namespace engine
