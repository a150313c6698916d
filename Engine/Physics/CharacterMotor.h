#pragma once
/// Collide-and-slide for an upright capsule in a CollisionWorld: the motion rule under
/// CharacterController. A move climbs steps up to the step offset, slides along walls and
/// walkable slopes, slides down slopes steeper than the limit, and keeps a skin-width gap to
/// everything solid.
#include <vector>

#include "Engine/Physics/CollisionWorld.h"

namespace engine {

/// Where a move touched the capsule (bit set).
enum class CollisionFlags : int { None = 0, Sides = 1, Above = 2, Below = 4 };
constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
  return static_cast<CollisionFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(CollisionFlags flags, CollisionFlags flag) {
  return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

/// The capsule and the limits of one move.
struct MotorSettings {
  float radius = 0.5f;
  float height = 2.0f;
  float skinWidth = 0.08f;
  float stepOffset = 0.3f;
  float slopeLimit = 45.0f;
  int layer = 0;
  /// The body group of the controller's own colliders, which never block it.
  int group = 0;
};

/// One solid body the capsule ran into during a move.
struct MotorHit {
  BodyId body = NoBody;
  Vector3 point{0.0f};
  Vector3 normal{0.0f};
  Vector3 moveDirection{0.0f};
  float moveLength = 0.0f;
};

/// Where a move ended and what it touched.
struct MotorResult {
  /// The capsule's new centre.
  Vector3 position{0.0f};
  CollisionFlags flags = CollisionFlags::None;
};

/// Moves one capsule through a collision world.
class CharacterMotor {
 public:
  /// `self` is the capsule's own body (skipped by its sweeps), or NoBody.
  CharacterMotor(CollisionWorld& world, BodyId self) : _world(world), _self(self) {}

  /// Moves a capsule centred at `position` by `displacement`. `wasGrounded` allows climbing
  /// steps. Hits are appended to `hits`.
  MotorResult Move(const Vector3& position, const Vector3& displacement, const MotorSettings& settings,
                   bool wasGrounded, std::vector<MotorHit>& hits) const;

 private:
  struct Pass {
    Vector3 position{0.0f};
    CollisionFlags flags = CollisionFlags::None;
    bool groundWalkable = true;
    bool touchedGround = false;
  };

  Pass Run(const Vector3& start, const Vector3& horizontal, float vertical, float step, const MotorSettings& settings,
           std::vector<MotorHit>& hits) const;
  Vector3 Recover(Vector3 position, const MotorSettings& settings) const;
  Vector3 SweepStraight(const Vector3& position, const Vector3& motion, bool report, const MotorSettings& settings,
                        Pass& pass, std::vector<MotorHit>& hits) const;
  void Record(const Vector3& impactCentre, const SweepHit& hit, const Vector3& direction, float travel,
              const MotorSettings& settings, Pass& pass, std::vector<MotorHit>& hits) const;
  QueryFilter Solids(const MotorSettings& settings) const;
  /// Sweeps along `motion` and slides along what it meets; returns the new centre.
  Vector3 Slide(Vector3 position, Vector3 motion, bool sidePass, const MotorSettings& settings, Pass& pass,
                std::vector<MotorHit>& hits) const;
  CollisionFlags Classify(const Vector3& centre, const SweepHit& hit, const MotorSettings& settings) const;
  bool Walkable(const Vector3& normal, const MotorSettings& settings) const;

  CollisionWorld& _world;
  BodyId _self;
};

}  // namespace engine
