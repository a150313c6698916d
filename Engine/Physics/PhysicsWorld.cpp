/*
 * Keeps one collision body per registered collider and turns what those bodies touch into
 * component messages. Transforms flow one way, through Sync into the collision world, before each
 * step and query. Trigger overlaps are found in Step and compared with the last step's; solid
 * contacts are gathered between steps by ReportControllerHit, and Step ends those that were not
 * renewed. Handlers can destroy or switch off colliders in the middle of a delivery, so the code
 * holds objects by Ref and checks them again after each message. Body ids can be reused, so
 * Unregister clears an id's pairs before giving it up.
 */
#include "Engine/Physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Collision.h"
#include "Engine/Physics/ControllerColliderHit.h"
#include "Engine/Physics/Rigidbody.h"

namespace engine {

namespace {

// Puts the lower id first, so that a contact is the same pair whichever side is named first: (8,
// 3) and (3, 8) both give {3, 8}.
BodyPair Ordered(BodyId a, BodyId b) {
  return a < b ? BodyPair{a, b} : BodyPair{b, a};
}

}  // namespace

// Runs `call` on every live component of `object`; a component that throws is logged and the
// others still hear the message. The components are held in `_targets` for the time of the
// call; a handler's own messages stack theirs above them.
template <class F>
void PhysicsWorld::ForEachComponent(GameObject& object, const char* hook, F&& call) {
  const std::size_t first = _targets.size();
  for (const auto& component : object.Components()) _targets.emplace_back(component.get());
  // The end is fixed before the first call. A message sent from inside a handler pushes its
  // targets above this point and cuts the list back to it, so this loop never runs into them.
  const std::size_t end = _targets.size();
  for (std::size_t i = first; i < end; ++i) {
    // Looked up by index each time, since a nested message can grow `_targets` and move its
    // storage. A component destroyed by an earlier handler comes back null and is skipped.
    Component* component = _targets[i].Get();
    if (!component) continue;
    try {
      call(*component);
    } catch (const std::exception& e) {
      Debug::LogError(std::string(component->TypeName()) + "." + hook + " on '" + object.Name() +
                      "' threw: " + e.what());
    }
  }
  _targets.resize(first);
}

PhysicsWorld::PhysicsWorld() {
  // Room for the contacts of a busy moment, so that the first time a body touches several
  // things at once costs no allocation in the middle of play.
  for (auto* pairs : {&_overlaps, &_touching, &_touchedSinceStep, &_ended}) pairs->reserve(64);
}

// Colliders still registered are cut loose, so that none keeps a pointer to a world that is gone
// or a body id that means nothing.
PhysicsWorld::~PhysicsWorld() {
  for (auto* collider : _colliders) {
    collider->_world = nullptr;
    collider->_body = NoBody;
  }
}

// Null for an id out of range and for one whose collider has unregistered; callers use that to
// drop pairs that have lost a side.
Collider* PhysicsWorld::ColliderOf(BodyId body) const {
  return body >= 0 && body < static_cast<BodyId>(_bodies.size()) ? _bodies[body] : nullptr;
}

BodyOptions PhysicsWorld::OptionsFor(const Collider& collider) const {
  BodyOptions options;
  options.layer = collider.GetGameObject().Layer();
  // A controller is its own group and needs no walk up the parents. It returns before the trigger
  // flag is read, so it keeps the default for that.
  if (dynamic_cast<const CharacterController*>(&collider)) {
    options.kind = BodyKind::Moving;
    options.group = collider.GetInstanceID();
    return options;
  }
  options.isTrigger = collider.IsTrigger();
  // A collider moves with the nearest body above it (or on its own object). Everything a
  // controller carries, bodies of their own included (a weapon in the hand), counts as part of
  // that controller and never reports touching it.
  for (const Transform* t = &collider.GetTransform(); t; t = t->Parent()) {
    GameObject& object = t->GetGameObject();
    if (auto* controller = object.GetComponent<CharacterController>()) {
      options.kind = BodyKind::Moving;
      options.group = controller->GetInstanceID();
      break;
    }
    // The nearest Rigidbody wins, as the kind is no longer Static after it. The walk still goes
    // on, because a controller higher up takes over the group: a sword with Rigidbody 7 under
    // controller 3 gets group 7 first and ends with 3.
    if (options.kind == BodyKind::Static) {
      if (auto* body = object.GetComponent<Rigidbody>()) {
        options.kind = BodyKind::Moving;
        options.group = body->GetInstanceID();
      }
    }
  }
  return options;
}

void PhysicsWorld::Register(Collider& collider) {
  // A collider that already belongs to a world is left as it is, so registering twice adds no
  // second body.
  if (collider._world) return;
  Vector3 position;
  Quaternion rotation;
  collider.WorldPose(position, rotation);
  const BodyId body = _world.Add(collider.WorldShape(), position, rotation, OptionsFor(collider));
  // `_bodies` is indexed by id and may have gaps: id 5 with three slots grows it to six, the new
  // ones null until used.
  if (body >= static_cast<BodyId>(_bodies.size())) _bodies.resize(body + 1, nullptr);
  _bodies[body] = &collider;
  _colliders.push_back(&collider);
  collider._world = this;
  collider._body = body;
  // Records what the body was built from, so that the next Sync finds nothing to do unless the
  // collider changes after this.
  collider._syncedVersion = collider.GetTransform().Version();
  collider._syncedScale = collider.GetTransform().LossyScale();
  collider._shapeDirty = false;
}

// Answers from the pairs kept by the last Step, less those removed by Unregister since; moving a
// collider does not change the answer until the next Step.
bool PhysicsWorld::Overlapping(const Collider& a, const Collider& b) const {
  if (a._world != this || b._world != this) return false;
  return _triggers.Contains(std::minmax(a._body, b._body));
}

void PhysicsWorld::Unregister(Collider& collider) {
  if (collider._world != this) return;
  const BodyId body = collider._body;
  // Both kinds of pair go while the id still belongs to this collider; left behind, they would be
  // taken for contacts of the next body given the same id. Solid contacts end here without an
  // OnCollisionExit.
  EndContacts(body);
  auto ended = _triggers.Remove(body);
  _world.Remove(body);
  _bodies[body] = nullptr;
  std::erase(_colliders, &collider);
  collider._world = nullptr;
  collider._body = NoBody;

  // The overlap ends with this collider: the other side hears it now, while `collider` still
  // exists. The collider's own object hears it too when only the collider was switched off.
  // A closing game tears everything down at once: nobody is told of overlaps ending then.
  if (auto* runtime = Runtime::TryCurrent(); runtime && runtime->IsQuitting()) return;
  // The first handler may destroy either collider, so both are held by reference for the second
  // message.
  Ref<Collider> self(&collider);
  const bool selfListens = !collider.Enabled() && collider.GetGameObject().ActiveInHierarchy();
  for (const auto& pair : ended) {
    Collider* other = ColliderOf(pair.first == body ? pair.second : pair.first);
    if (!other) continue;
    Ref<Collider> otherRef(other);
    // Colliders in a scene that is being unloaded are going away too, so they are not told; those
    // in other scenes still are.
    if (_unloading == nullptr || other->GetGameObject().GetScene() != _unloading) {
      DeliverTrigger(TriggerMessage::Exit, *other, collider);
    }
    if (selfListens && self && otherRef) DeliverTrigger(TriggerMessage::Exit, collider, *otherRef);
  }
}

void PhysicsWorld::Sync(Collider& collider) {
  if (collider._world != this) return;
  const Transform& transform = collider.GetTransform();
  const std::uint64_t version = transform.Version();
  const BodyOptions& current = _world.Options(collider._body);
  const bool moved = version != collider._syncedVersion;
  // A layer change need not show in the transform's version, so it is compared directly. A dirty
  // attachment flag makes each collider walk its parents again even if it has not moved.
  if (moved || collider._shapeDirty || _attachmentsDirty || current.layer != collider.GetGameObject().Layer()) {
    BodyOptions options = OptionsFor(collider);
    if (options.kind != current.kind || options.isTrigger != current.isTrigger || options.layer != current.layer ||
        options.group != current.group) {
      _world.SetOptions(collider._body, options);
    }
  }
  // Kept in a local because the flag is cleared below, while the synced scale must still be
  // updated afterwards.
  const bool reshaped = collider._shapeDirty;
  if (reshaped) {
    _world.SetShape(collider._body, collider.WorldShape());
    collider._shapeDirty = false;
  } else if (moved && transform.LossyScale() != collider._syncedScale) {
    // World shapes have the scale baked in, so a new scale needs a new shape; a plain move or turn
    // needs just the new pose.
    _world.SetShape(collider._body, collider.WorldShape());
  }
  if (moved || reshaped) collider._syncedScale = transform.LossyScale();
  if (moved) {
    Vector3 position;
    Quaternion rotation;
    collider.WorldPose(position, rotation);
    _world.SetPose(collider._body, position, rotation);
    collider._syncedVersion = version;
  }
}

void PhysicsWorld::SyncTransforms() {
  for (std::size_t i = 0; i < _colliders.size(); ++i) Sync(*_colliders[i]);
  // Cleared after the whole pass, since each collider in it has to see the flag.
  _attachmentsDirty = false;
}

void PhysicsWorld::OnPhysicsStep(float /*deltaTime*/) {
  Step();
}

void PhysicsWorld::OnSceneUnloading(Scene& scene) {
  _unloading = &scene;
}

void PhysicsWorld::OnSceneLoaded(Scene& /*scene*/) {
  _unloading = nullptr;
}

void PhysicsWorld::Step() {
  // A step closes the unloading period as well, in case no scene load has done so.
  _unloading = nullptr;
  SyncTransforms();

  // Solid contacts that were not renewed by a Move since the last step have ended.
  _ended.clear();
  // set_difference needs both lists sorted. `_touching` already is, being this same list from the
  // step before; the new one was filled in the order of the hits.
  std::sort(_touchedSinceStep.begin(), _touchedSinceStep.end());
  std::set_difference(_touching.begin(), _touching.end(), _touchedSinceStep.begin(), _touchedSinceStep.end(),
                      std::back_inserter(_ended));
  // Done before any handler runs, so that contacts a handler makes by moving a controller count
  // towards the next step.
  _touching.swap(_touchedSinceStep);
  _touchedSinceStep.clear();
  for (const auto& pair : _ended) {
    Ref<Collider> a(ColliderOf(pair.first));
    Ref<Collider> b(ColliderOf(pair.second));
    // Colliders are looked up at delivery, so a pair whose collider an earlier handler
    // unregistered is dropped. The same check follows the first message, which may have removed
    // either side.
    if (!a || !b) continue;
    Collision forA;
    forA.collider = b.Get();
    ForEachComponent(a->GetGameObject(), "OnCollisionExit", [&](Component& c) { c.OnCollisionExit(forA); });
    if (!a || !b) continue;
    Collision forB;
    forB.collider = a.Get();
    ForEachComponent(b->GetGameObject(), "OnCollisionExit", [&](Component& c) { c.OnCollisionExit(forB); });
  }

  _world.TriggerOverlaps(_overlaps);
  _triggers.Step(_overlaps, _events);

  // Handlers may switch colliders off (and new ones may reuse their ids): hold each pair by
  // reference and check it still names the same bodies before every message.
  _pending.clear();
  auto queue = [&](TriggerMessage kind, const std::vector<BodyPair>& pairs) {
    for (const auto& pair : pairs)
      _pending.push_back({kind, pair.first, pair.second, ColliderOf(pair.first), ColliderOf(pair.second)});
  };
  // Exits are delivered before enters and enters before stays, over all pairs, so an object
  // leaving one trigger for another hears of the leaving first.
  queue(TriggerMessage::Exit, _events.exited);
  queue(TriggerMessage::Enter, _events.entered);
  queue(TriggerMessage::Stay, _events.stayed);
  for (auto& message : _pending) {
    auto valid = [&] {
      // A collider switched off and on again may have a new body; comparing ids as well as
      // references keeps an old message from reaching it.
      return message.first && message.second && message.first->_body == message.a && message.second->_body == message.b;
    };
    if (!valid()) continue;
    DeliverTrigger(message.kind, *message.first, *message.second);
    if (!valid()) continue;
    DeliverTrigger(message.kind, *message.second, *message.first);
  }
  _pending.clear();
}

void PhysicsWorld::DeliverTrigger(TriggerMessage kind, Collider& self, Collider& other) {
  // Indexed by the value of TriggerMessage, so the names must stay in the order of that enum.
  static constexpr const char* Hooks[] = {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"};
  Ref<Collider> otherRef(&other);
  auto send = [&](GameObject& object) {
    ForEachComponent(object, Hooks[static_cast<int>(kind)], [&](Component& component) {
      if (!otherRef) return;
      if (kind == TriggerMessage::Enter) {
        component.OnTriggerEnter(other);
      } else if (kind == TriggerMessage::Stay) {
        component.OnTriggerStay(other);
      } else {
        component.OnTriggerExit(other);
      }
    });
  };
  GameObject& own = self.GetGameObject();
  send(own);
  // A kinematic body hears about the colliders it carries, as its children's colliders are its own.
  if (auto* body = self.AttachedRigidbody(); body && &body->GetGameObject() != &own) {
    Ref<Rigidbody> bodyRef(body);
    if (bodyRef) send(bodyRef->GetGameObject());
  }
}

// Sends OnControllerColliderHit for each hit, but OnCollisionEnter just when a contact begins. A
// pair first hit before step 1 enters; hit again before step 2 it is silent; not hit before step
// 3, it exits in that step.
void PhysicsWorld::ReportControllerHit(CharacterController& controller, const MotorHit& hit) {
  Collider* other = ColliderOf(hit.body);
  if (!other) return;
  Ref<CharacterController> controllerRef(&controller);
  Ref<Collider> otherRef(other);

  ControllerColliderHit report;
  report.controller = &controller;
  report.collider = other;
  report.point = hit.point;
  report.normal = hit.normal;
  report.moveDirection = hit.moveDirection;
  report.moveLength = hit.moveLength;
  ForEachComponent(controller.GetGameObject(), "OnControllerColliderHit", [&](Component& component) {
    if (otherRef) component.OnControllerColliderHit(report);
  });
  // The handlers above may have switched off either side, and a pair holding NoBody must not be
  // recorded.
  if (!controllerRef || !otherRef || controller._body == NoBody || other->_body == NoBody) return;

  const BodyPair pair = Ordered(controller._body, other->_body);
  // This list is unsorted until the next Step, so it is searched from end to end; `_touching`
  // below is sorted and allows a binary search.
  const bool renewed = std::find(_touchedSinceStep.begin(), _touchedSinceStep.end(), pair) != _touchedSinceStep.end();
  if (renewed) return;
  // Recorded before OnCollisionEnter is sent, so a handler that moves the controller into the same
  // collider does not start the contact twice.
  _touchedSinceStep.push_back(pair);
  if (std::binary_search(_touching.begin(), _touching.end(), pair)) return;

  CollisionLease lease(*this);
  Collision& forController = lease.Take();
  forController.collider = other;
  forController.contacts.push_back({hit.point, hit.normal});
  forController.relativeVelocity = controller.Velocity();
  ForEachComponent(controller.GetGameObject(), "OnCollisionEnter", [&](Component& component) {
    if (otherRef) component.OnCollisionEnter(forController);
  });
  if (!controllerRef || !otherRef) return;
  Collision& forOther = lease.Take();
  forOther.collider = &controller;
  // The other side gets the same point with normal and velocity turned round, as seen from its own
  // side.
  forOther.contacts.push_back({hit.point, -hit.normal});
  forOther.relativeVelocity = -controller.Velocity();
  ForEachComponent(other->GetGameObject(), "OnCollisionEnter", [&](Component& component) {
    if (controllerRef) component.OnCollisionEnter(forOther);
  });
}

PhysicsWorld::CollisionLease::~CollisionLease() {
  // Gives back this lease's collisions by count alone. That works because leases nest: one taken
  // inside a handler ends before the outer one does.
  _world._collisionsInUse -= _taken;
}

Collision& PhysicsWorld::CollisionLease::Take() {
  auto& pool = _world._collisions;
  // The pool grows when all its entries are in use. It holds pointers, so references handed out
  // earlier stay valid when the vector moves.
  if (_world._collisionsInUse == pool.size()) pool.push_back(std::make_unique<Collision>());
  Collision& collision = *pool[_world._collisionsInUse++];
  ++_taken;
  collision.collider = nullptr;
  collision.contacts.clear();  // keeps its room
  collision.relativeVelocity = Vector3{0.0f};
  return collision;
}

void PhysicsWorld::EndContacts(BodyId body) {
  auto involves = [&](const BodyPair& pair) { return pair.first == body || pair.second == body; };
  std::erase_if(_touching, involves);
  std::erase_if(_touchedSinceStep, involves);
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                           std::uint32_t layerMask, QueryTriggerInteraction triggers) {
  // The query has to see objects moved since the last step where they are now.
  SyncTransforms();
  QueryFilter filter;
  filter.layerMask = layerMask;
  filter.hitTriggers = triggers == QueryTriggerInteraction::Collide ||
                       (triggers == QueryTriggerInteraction::UseGlobal && _queriesHitTriggers);
  auto found = _world.Raycast(origin, direction, maxDistance, filter);
  // On a miss `hit` keeps whatever the caller had in it.
  if (!found) return false;
  hit.point = found->point;
  hit.normal = found->normal;
  hit.distance = found->distance;
  hit.collider = ColliderOf(found->body);
  return hit.collider != nullptr;
}

bool PhysicsWorld::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                              float maxDistance, std::uint32_t layerMask, QueryTriggerInteraction triggers) {
  const float length = glm::length(direction);
  // Written as negated comparisons so that NaN is turned away too, along with a zero direction,
  // which could not be normalized below.
  if (!(length > 1e-8f) || !(maxDistance > 0.0f) || !(radius > 0.0f)) return false;
  // An endless sweep goes as far as the longest ray.
  const float distance = std::min(maxDistance, 1.0e5f);
  SyncTransforms();
  QueryFilter filter;
  filter.layerMask = layerMask;
  filter.hitTriggers = triggers == QueryTriggerInteraction::Collide ||
                       (triggers == QueryTriggerInteraction::UseGlobal && _queriesHitTriggers);
  // The direction is made unit length so that `distance` is in world units. With an infinite
  // distance, a zero component would give NaN here, hence the limit above.
  const Vector3 end = origin + direction / length * distance;
  auto found = _world.SweepSphere(radius, origin, end, filter);
  if (!found) return false;
  hit.point = found->point;
  hit.normal = found->normal;
  // The sweep reports a fraction of the whole path: 0.25 of a distance of 10 is 2.5.
  hit.distance = found->fraction * distance;
  hit.collider = ColliderOf(found->body);
  return hit.collider != nullptr;
}

}  // namespace engine
