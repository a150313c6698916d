#pragma once
/// The physics of one runtime: the collision world of its enabled colliders, synced from their
/// transforms before each step, and the trigger and contact messages. Reach it through
/// Runtime::GetService<PhysicsWorld>() or the Physics facade.
#include <memory>
#include <utility>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/RuntimeService.h"
#include "Engine/Physics/CharacterMotor.h"
#include "Engine/Physics/CollisionWorld.h"
#include "Engine/Physics/OverlapTracker.h"
#include "Engine/Physics/RaycastHit.h"

namespace engine {

class Collider;
class CharacterController;
struct Collision;
class Component;
class GameObject;
class Scene;

/// Whether a query sees trigger colliders; UseGlobal follows QueriesHitTriggers().
enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

/// The per-runtime physics service.
class PhysicsWorld : public RuntimeService {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  /// Moves every collider's body to its transform.
  void SyncTransforms();
  /// One step: sync, then trigger Enter/Stay/Exit and the end of solid contacts.
  void Step();

  bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
               std::uint32_t layerMask, QueryTriggerInteraction triggers);
  /// The first solid collider a sphere of `radius` meets moving from `origin` along `direction`
  /// for up to `maxDistance`; `hit.distance` is how far its centre got. Bodies it starts inside
  /// do not stop it.
  bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit, float maxDistance,
                  std::uint32_t layerMask, QueryTriggerInteraction triggers);
  bool QueriesHitTriggers() const { return _queriesHitTriggers; }
  void SetQueriesHitTriggers(bool hit) { _queriesHitTriggers = hit; }
  void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true) {
    _world.IgnoreLayerCollision(layerA, layerB, ignore);
  }
  bool GetIgnoreLayerCollision(int layerA, int layerB) const { return !_world.LayersCollide(layerA, layerB); }

  /// Enabled colliders, in the order they joined.
  const std::vector<Collider*>& Colliders() const { return _colliders; }
  Collider* ColliderOf(BodyId body) const;
  /// Whether the last step saw the two colliders overlap (one of them a trigger).
  bool Overlapping(const Collider& a, const Collider& b) const;
  CollisionWorld& World() { return _world; }

  // RuntimeService
  void OnPhysicsStep(float deltaTime) override;
  void OnSceneUnloading(Scene& scene) override;
  void OnSceneLoaded(Scene& scene) override;

 private:
  friend class Collider;
  friend class CharacterController;
  friend class Rigidbody;

  void Register(Collider& collider);
  void Unregister(Collider& collider);
  void Sync(Collider& collider);
  BodyOptions OptionsFor(const Collider& collider) const;
  void MarkAttachmentsDirty() { _attachmentsDirty = true; }
  /// Called by CharacterController::Move for each solid collider met.
  void ReportControllerHit(CharacterController& controller, const MotorHit& hit);
  enum class TriggerMessage { Enter = 0, Stay = 1, Exit = 2 };
  void DeliverTrigger(TriggerMessage kind, Collider& self, Collider& other);
  template <class F>
  void ForEachComponent(GameObject& object, const char* hook, F&& call);
  void EndContacts(BodyId body);

  CollisionWorld _world;
  OverlapTracker _triggers;
  OverlapEvents _events;
  std::vector<BodyPair> _overlaps;
  std::vector<Collider*> _colliders;
  std::vector<Collider*> _bodies;  // by BodyId
  // Solid contacts of controllers: touching as of the last step, and met since.
  std::vector<BodyPair> _touching;
  std::vector<BodyPair> _touchedSinceStep;
  // Kept from step to step so that a step allocates nothing.
  struct PendingTrigger {
    TriggerMessage kind;
    BodyId a, b;
    Ref<Collider> first, second;
  };
  std::vector<PendingTrigger> _pending;
  std::vector<BodyPair> _ended;
  std::vector<Ref<Component>> _targets;
  // What OnCollisionEnter is handed, kept with the room of its contact list; a message sent
  // from inside a handler takes the next one. Taken for one ReportControllerHit at a time.
  class CollisionLease {
   public:
    explicit CollisionLease(PhysicsWorld& world) : _world(world) {}
    ~CollisionLease();
    CollisionLease(const CollisionLease&) = delete;
    CollisionLease& operator=(const CollisionLease&) = delete;
    Collision& Take();

   private:
    PhysicsWorld& _world;
    std::size_t _taken = 0;
  };
  std::vector<std::unique_ptr<Collision>> _collisions;
  std::size_t _collisionsInUse = 0;
  Scene* _unloading = nullptr;
  bool _queriesHitTriggers = true;
  bool _attachmentsDirty = false;
};

}  // namespace engine
