/*
 * Keeps a table of bodies, each a Bullet collision object with its shape, and answers ray, sweep,
 * contact and overlap queries on them; nothing here steps a simulation. A BodyId is an index into
 * that table and is also stored as the object's user index, which is how a Bullet callback gets
 * back to its body. The broadphase groups only govern Bullet's pair cache, while queries choose
 * their bodies through Accepts. Sweeps and TriggerOverlaps write to mutable caches, so these const
 * calls must not run at the same time on one world.
 */
#include "Engine/Physics/CollisionWorld.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace engine {

namespace {

// Broadphase groups: statics only ever meet moving bodies, which keeps the pair cache small
// with hundreds of trigger volumes in a town.
constexpr int StaticGroup = 1;
// A pair needs each side's group in the other's mask. Static is 1 with mask 2 and moving is 2 with
// mask 3, so two statics give 1 & 2 = 0 and form no pair.
constexpr int MovingGroup = 2;

btVector3 ToBt(const Vector3& v) {
  return {v.x, v.y, v.z};
}
Vector3 FromBt(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
btQuaternion ToBt(const Quaternion& q) {
  return {q.x, q.y, q.z, q.w};
}
// A zero quaternion comes out of glm::normalize as the identity, whereas Bullet would divide by
// its squared length when building the matrix.
btTransform Pose(const Vector3& position, const Quaternion& rotation) {
  return btTransform(ToBt(glm::normalize(rotation)), ToBt(position));
}

// Bullet's rays need a finite end.
constexpr float LongestRay = 1.0e5f;

}  // namespace

ShapeDesc ShapeDesc::Box(const Vector3& halfExtents) {
  ShapeDesc shape;
  shape.type = ShapeType::Box;
  shape.halfExtents = halfExtents;
  return shape;
}

ShapeDesc ShapeDesc::Sphere(float radius) {
  ShapeDesc shape;
  shape.type = ShapeType::Sphere;
  shape.radius = radius;
  return shape;
}

ShapeDesc ShapeDesc::Capsule(float radius, float height, int axis) {
  ShapeDesc shape;
  shape.type = ShapeType::Capsule;
  shape.radius = radius;
  shape.height = height;
  shape.axis = axis;
  return shape;
}

// Shares ownership of the mesh and only records the scale; BuildShape applies it while copying the
// vertices.
ShapeDesc ShapeDesc::Mesh(std::shared_ptr<const TriangleMesh> mesh, const Vector3& scale) {
  ShapeDesc shape;
  shape.type = ShapeType::Mesh;
  shape.mesh = std::move(mesh);
  shape.meshScale = scale;
  return shape;
}

// One slot of the table. Slots are not erased: a removed body stays with live false until Add
// takes its id from the free list, so the other ids remain valid indices.
struct CollisionWorld::Body {
  BodyId id = NoBody;
  BodyOptions options;
  std::unique_ptr<btCollisionObject> object;
  // The Bullet object holds only a raw pointer to this shape, so the body must keep it alive as
  // long as the object uses it.
  std::unique_ptr<btCollisionShape> shape;
  // Mesh shapes point into these.
  std::vector<btScalar> meshVertices;
  std::vector<int> meshIndices;
  std::unique_ptr<btTriangleIndexVertexArray> meshArray;
  bool live = false;
};

// The Bullet world keeps raw pointers to the configuration, dispatcher and broadphase. They are
// declared before it in the class, so they are built first and destroyed after it.
CollisionWorld::CollisionWorld()
    : _configuration(std::make_unique<btDefaultCollisionConfiguration>()),
      _dispatcher(std::make_unique<btCollisionDispatcher>(_configuration.get())),
      _broadphase(std::make_unique<btDbvtBroadphase>()),
      _world(std::make_unique<btCollisionWorld>(_dispatcher.get(), _broadphase.get(), _configuration.get())) {
  // All bits set means that every layer collides with every other until IgnoreLayerCollision
  // clears some.
  std::fill(std::begin(_layerCollisions), std::end(_layerCollisions), 0xFFFFFFFFu);
  _world->setForceUpdateAllAabbs(false);
}

// _bodies is declared after _world and so is destroyed first. Taking the live objects out here
// keeps the world from holding pointers to destroyed objects.
CollisionWorld::~CollisionWorld() {
  for (auto& body : _bodies) {
    if (body && body->live) _world->removeCollisionObject(body->object.get());
  }
}

// Throws for an id that is negative, past the table or removed. Add hands removed ids out again,
// and a reused id passes this check, so callers must forget an id once they remove it.
CollisionWorld::Body& CollisionWorld::Get(BodyId body) {
  if (body < 0 || body >= static_cast<BodyId>(_bodies.size()) || !_bodies[body]->live) {
    throw std::out_of_range("No collision body " + std::to_string(body));
  }
  return *_bodies[body];
}

const CollisionWorld::Body& CollisionWorld::Get(BodyId body) const {
  return const_cast<CollisionWorld*>(this)->Get(body);
}

bool CollisionWorld::Contains(BodyId body) const {
  return body >= 0 && body < static_cast<BodyId>(_bodies.size()) && _bodies[body]->live;
}

// Makes the Bullet shape and points the object at it. The object must exist and be out of the
// world, and a previous mesh shape must no longer be in use, because its vertex storage is cleared
// first.
void CollisionWorld::BuildShape(Body& body, const ShapeDesc& desc) {
  body.meshArray.reset();
  body.meshVertices.clear();
  body.meshIndices.clear();
  switch (desc.type) {
    case ShapeType::Box: {
      // Negative extents, as from a mirrored scale, turn positive and flat ones get a little
      // thickness: (-2, 0, 1) becomes (2, 0.0001, 1).
      Vector3 h = glm::max(glm::abs(desc.halfExtents), Vector3{1e-4f});
      // Half extents of (1, 0.01, 1) give a margin of min(0.02, 0.005) = 0.005; from 0.04 upwards
      // on the thinnest side it stays at 0.02.
      auto box = std::make_unique<btBoxShape>(ToBt(h));
      // The margin sits inside a box; keep it small so thin walls stay thin.
      box->setMargin(std::min(0.02f, std::min(h.x, std::min(h.y, h.z)) * 0.5f));
      body.shape = std::move(box);
      break;
    }
    case ShapeType::Sphere:
      body.shape = std::make_unique<btSphereShape>(std::max(desc.radius, 1e-4f));
      break;
    case ShapeType::Capsule: {
      float radius = std::max(desc.radius, 1e-4f);
      // Bullet measures a capsule between the centres of its caps, so both radii come off: radius
      // 0.3 and height 1.8 leave 1.2. A height below two radii gives 0, which is a sphere.
      float cylinder = std::max(desc.height - 2.0f * radius, 0.0f);
      if (desc.axis == 0) {
        body.shape = std::make_unique<btCapsuleShapeX>(radius, cylinder);
      } else if (desc.axis == 2) {
        body.shape = std::make_unique<btCapsuleShapeZ>(radius, cylinder);
      } else {
        body.shape = std::make_unique<btCapsuleShape>(radius, cylinder);
      }
      break;
    }
    case ShapeType::Mesh: {
      if (!desc.mesh || desc.mesh->TriangleCount() == 0) {
        // An empty mesh still needs a shape; a tiny sphere far below meets nothing.
        body.shape = std::make_unique<btSphereShape>(1e-4f);
        break;
      }
      // Bullet reads vertices and indices in place instead of copying them, so the body keeps its
      // own scaled copy. Neither vector may be resized while the shape is in use.
      body.meshVertices.reserve(desc.mesh->vertices.size() * 3);
      for (const auto& v : desc.mesh->vertices) {
        Vector3 scaled = v * desc.meshScale;
        body.meshVertices.insert(body.meshVertices.end(), {scaled.x, scaled.y, scaled.z});
      }
      body.meshIndices = desc.mesh->indices;
      // Counts are in triangles and vertices, but strides are in bytes. Six indices, for example,
      // make two triangles.
      body.meshArray = std::make_unique<btTriangleIndexVertexArray>(
          static_cast<int>(body.meshIndices.size() / 3), body.meshIndices.data(), 3 * sizeof(int),
          static_cast<int>(desc.mesh->vertices.size()), body.meshVertices.data(), 3 * sizeof(btScalar));
      // The triangle tree is built here from the current vertices, so a changed mesh or scale
      // needs a new shape. The flag asks for compressed tree bounds.
      auto mesh = std::make_unique<btBvhTriangleMeshShape>(body.meshArray.get(), true);
      mesh->setMargin(0.0f);
      body.shape = std::move(mesh);
      break;
    }
  }
  body.object->setCollisionShape(body.shape.get());
}

// Old kind and trigger bits are cleared first so that a change of options leaves none behind. The
// broadphase proxy exists only while the object is in the world, so callers add the object before
// calling this.
void CollisionWorld::ApplyFilter(Body& body) {
  int flags = body.object->getCollisionFlags() &
              ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                btCollisionObject::CF_NO_CONTACT_RESPONSE);
  flags |= body.options.kind == BodyKind::Static ? btCollisionObject::CF_STATIC_OBJECT
                                                 : btCollisionObject::CF_KINEMATIC_OBJECT;
  if (body.options.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  body.object->setCollisionFlags(flags);
  auto* proxy = body.object->getBroadphaseHandle();
  if (proxy) {
    proxy->m_collisionFilterGroup = body.options.kind == BodyKind::Static ? StaticGroup : MovingGroup;
    proxy->m_collisionFilterMask = body.options.kind == BodyKind::Static ? MovingGroup : (StaticGroup | MovingGroup);
  }
}

// Takes the most recently freed id if there is one: after removing 3 and then 5, the next two
// bodies get 5 and 3.
BodyId CollisionWorld::Add(const ShapeDesc& shape, const Vector3& position, const Quaternion& rotation,
                           const BodyOptions& options) {
  BodyId id;
  if (!_free.empty()) {
    id = _free.back();
    _free.pop_back();
  } else {
    id = static_cast<BodyId>(_bodies.size());
    _bodies.push_back(std::make_unique<Body>());
  }
  Body& body = *_bodies[id];
  body.id = id;
  body.options = options;
  body.object = std::make_unique<btCollisionObject>();
  body.object->setUserIndex(id);
  body.object->setActivationState(DISABLE_DEACTIVATION);
  // Pose and shape must be set before the object is added, because Bullet computes its broadphase
  // bounds from them at that moment.
  body.object->setWorldTransform(Pose(position, rotation));
  BuildShape(body, shape);
  body.live = true;
  const bool isStatic = options.kind == BodyKind::Static;
  _world->addCollisionObject(body.object.get(), isStatic ? StaticGroup : MovingGroup,
                             isStatic ? MovingGroup : (StaticGroup | MovingGroup));
  ApplyFilter(body);
  // TriggerOverlaps starts from this list, so it must hold each live moving body exactly once.
  if (!isStatic) _moving.push_back(id);
  ++_liveCount;
  return id;
}

// An unknown or already removed id is ignored, which also keeps an id from entering the free list
// twice. The object leaves the world before it and its shape are destroyed.
void CollisionWorld::Remove(BodyId id) {
  if (!Contains(id)) return;
  Body& body = *_bodies[id];
  _world->removeCollisionObject(body.object.get());
  body.object.reset();
  body.shape.reset();
  body.meshArray.reset();
  body.live = false;
  std::erase(_moving, id);
  _free.push_back(id);
  --_liveCount;
}

void CollisionWorld::SetPose(BodyId id, const Vector3& position, const Quaternion& rotation) {
  Body& body = Get(id);
  body.object->setWorldTransform(Pose(position, rotation));
  // Queries find candidates by their broadphase bounds, so without this update the body would
  // still be looked for at its old place.
  _world->updateSingleAabb(body.object.get());
}

void CollisionWorld::SetShape(BodyId id, const ShapeDesc& shape) {
  Body& body = Get(id);
  // Bullet caches shape data in the broadphase: take the object out while the shape changes.
  _world->removeCollisionObject(body.object.get());
  // The old shape and its mesh data live in these locals until the function returns, so the object
  // never points at a destroyed shape while BuildShape replaces it. Moving the vectors keeps their
  // buffers, and with them the old mesh's pointers.
  auto oldShape = std::move(body.shape);
  auto oldArray = std::move(body.meshArray);
  auto oldVertices = std::move(body.meshVertices);
  auto oldIndices = std::move(body.meshIndices);
  BuildShape(body, shape);
  const bool isStatic = body.options.kind == BodyKind::Static;
  _world->addCollisionObject(body.object.get(), isStatic ? StaticGroup : MovingGroup,
                             isStatic ? MovingGroup : (StaticGroup | MovingGroup));
  ApplyFilter(body);
}

// Trigger state, layer and group are read from the options at query time, so storing them is
// enough for queries. Only a change of kind puts the object back into the world under new groups
// and updates _moving.
void CollisionWorld::SetOptions(BodyId id, const BodyOptions& options) {
  Body& body = Get(id);
  const bool wasMoving = body.options.kind == BodyKind::Moving;
  body.options = options;
  const bool isMoving = options.kind == BodyKind::Moving;
  if (wasMoving != isMoving) {
    _world->removeCollisionObject(body.object.get());
    _world->addCollisionObject(body.object.get(), isMoving ? MovingGroup : StaticGroup,
                               isMoving ? (StaticGroup | MovingGroup) : MovingGroup);
    if (isMoving) {
      _moving.push_back(id);
    } else {
      std::erase(_moving, id);
    }
  }
  ApplyFilter(body);
}

const BodyOptions& CollisionWorld::Options(BodyId id) const {
  return Get(id).options;
}

Vector3 CollisionWorld::Position(BodyId id) const {
  return FromBt(Get(id).object->getWorldTransform().getOrigin());
}

// LayersCollide reads a single row, so both rows are kept symmetric: ignoring 4 and 8 clears bit 8
// in row 4 and bit 4 in row 8.
void CollisionWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) {
    throw std::out_of_range("Layers are 0..31");
  }
  if (ignore) {
    _layerCollisions[layerA] &= ~(1u << layerB);
    _layerCollisions[layerB] &= ~(1u << layerA);
  } else {
    _layerCollisions[layerA] |= 1u << layerB;
    _layerCollisions[layerB] |= 1u << layerA;
  }
}

bool CollisionWorld::LayersCollide(int layerA, int layerB) const {
  return (_layerCollisions[layerA & 31] >> (layerB & 31)) & 1u;
}

// Every condition must hold. A filter with onlyTriggers also needs hitTriggers, since without it
// triggers are refused first and then solids, leaving nothing. A layer mask of 0x10 lets through
// layer 4 alone, and a negative collidingLayer skips the layer matrix.
bool CollisionWorld::Accepts(const Body& body, const QueryFilter& filter) const {
  if (body.id == filter.ignore) return false;
  if (filter.ignoreGroup != 0 && body.options.group == filter.ignoreGroup) return false;
  if (body.options.isTrigger && !filter.hitTriggers) return false;
  if (filter.onlyTriggers && !body.options.isTrigger) return false;
  if (!((filter.layerMask >> (body.options.layer & 31)) & 1u)) return false;
  if (filter.collidingLayer >= 0 && !LayersCollide(filter.collidingLayer, body.options.layer)) return false;
  return true;
}

std::optional<RayHit> CollisionWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                              const QueryFilter& filter) const {
  const float length = glm::length(direction);
  // Written as negated comparisons so that NaN is rejected along with zero directions and empty
  // distances.
  if (!(length > 1e-8f) || !(maxDistance > 0.0f)) return std::nullopt;
  const Vector3 dir = direction / length;
  const float distance = std::min(maxDistance, LongestRay);
  const btVector3 from = ToBt(origin);
  const btVector3 to = ToBt(origin + dir * distance);

  struct Callback : btCollisionWorld::ClosestRayResultCallback {
    Callback(const btVector3& a, const btVector3& b, const CollisionWorld& w, const QueryFilter& f)
        : ClosestRayResultCallback(a, b), world(w), filter(f) {}
    // Replaces Bullet's own group and mask test, so the filter alone decides which bodies the ray
    // sees.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
      return world.Accepts(*world._bodies[object->getUserIndex()], filter);
    }
    const CollisionWorld& world;
    const QueryFilter& filter;
  } callback(from, to, *this, filter);
  _world->rayTest(from, to, callback);
  if (!callback.hasHit()) return std::nullopt;
  RayHit hit;
  hit.body = callback.m_collisionObject->getUserIndex();
  hit.point = FromBt(callback.m_hitPointWorld);
  hit.normal = glm::normalize(FromBt(callback.m_hitNormalWorld));
  // The fraction refers to the clamped ray: 0.25 of a ray 40 long is a distance of 10, whatever
  // the length of the direction passed in.
  hit.distance = callback.m_closestHitFraction * distance;
  return hit;
}

// Exact comparison works because equal inputs give the same stored floats. A new size can evict a
// shape once eight exist, so the returned reference must not be kept across another call.
btCapsuleShape& CollisionWorld::SweepShape(float radius, float cylinder) const {
  for (auto& shape : _sweepShapes) {
    if (shape->getRadius() == radius && shape->getHalfHeight() * 2.0f == cylinder) return *shape;
  }
  // A handful of sizes at most; past that the oldest makes room.
  constexpr std::size_t MaxShapes = 8;
  if (_sweepShapes.size() == MaxShapes) _sweepShapes.erase(_sweepShapes.begin());
  _sweepShapes.push_back(std::make_unique<btCapsuleShape>(radius, cylinder));
  return *_sweepShapes.back();
}

// Skips no bodies, so one that the capsule starts inside can stop it at once if the motion goes
// against the reported normal.
std::optional<SweepHit> CollisionWorld::SweepCapsule(float radius, float height, const Vector3& from, const Vector3& to,
                                                     const QueryFilter& filter) const {
  return Sweep(radius, height, from, to, filter, nullptr, 0);
}

std::optional<SweepHit> CollisionWorld::SweepSphere(float radius, const Vector3& from, const Vector3& to,
                                                    const QueryFilter& filter) const {
  // A sweep starting inside a body meets it at once, with a normal of no meaning: such bodies
  // are looked for only then, and passed through.
  constexpr int MaxSkipped = 4;
  // Each pass adds one body to this list and sweeps again from the same start. After four skipped
  // bodies the fifth sweep's result is returned as it is, which bounds the loop.
  BodyId skipped[MaxSkipped];
  int skippedCount = 0;
  while (true) {
    std::optional<SweepHit> hit = Sweep(radius, 2.0f * radius, from, to, filter, skipped, skippedCount);
    // The cheap tests come first, so the extra contact test runs only for a hit at the very start
    // of the sweep. A body that is merely touched there still counts as the hit.
    if (!hit || hit->fraction > 1e-4f || skippedCount == MaxSkipped || !SphereInside(radius, from, hit->body)) {
      return hit;
    }
    skipped[skippedCount++] = hit->body;
  }
}

// Tests a temporary sphere that is never added to the world. A capsule with no cylinder is a
// sphere, and SweepSphere's sweep uses the same cached shape.
bool CollisionWorld::SphereInside(float radius, const Vector3& at, BodyId body) const {
  btCollisionObject probe;
  probe.setCollisionShape(&SweepShape(radius, 0.0f));
  probe.setWorldTransform(btTransform(btQuaternion(0, 0, 0, 1), ToBt(at)));
  struct Callback : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
      // Distance is negative when the shapes overlap, so penetration must exceed 0.001: -0.0005
      // counts as touching, -0.01 as inside.
      if (point.getDistance() < -1e-3f) inside = true;
      return 0;
    }
    bool inside = false;
  } callback;
  _world->contactPairTest(&probe, Get(body).object.get(), callback);
  return callback.inside;
}

std::optional<SweepHit> CollisionWorld::Sweep(float radius, float height, const Vector3& from, const Vector3& to,
                                              const QueryFilter& filter, const BodyId* skip, int skipCount) const {
  const Vector3 motion = to - from;
  // Motion shorter than about 1e-6 has no usable direction and counts as meeting nothing.
  if (glm::dot(motion, motion) < 1e-12f) return std::nullopt;
  const float cylinder = std::max(height - 2.0f * radius, 0.0f);
  btCapsuleShape& shape = SweepShape(radius, cylinder);
  const btVector3 dir = ToBt(motion);

  struct Callback : btCollisionWorld::ClosestConvexResultCallback {
    Callback(const btVector3& a, const btVector3& b, const btVector3& d, const CollisionWorld& w, const QueryFilter& f,
             const BodyId* s, int n)
        : ClosestConvexResultCallback(a, b), motion(d), world(w), filter(f), skip(s), skipCount(n) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
      const BodyId id = object->getUserIndex();
      for (int i = 0; i < skipCount; ++i) {
        if (skip[i] == id) return false;
      }
      return world.Accepts(*world._bodies[id], filter);
    }
    // Called for each candidate surface. Returning 1 without calling the base leaves the closest
    // hit unchanged, so another surface can still be found. With motion (2, 0, 0), a floor normal
    // (0, 1, 0) gives 0 and is passed over, while a wall normal (-1, 0, 0) gives -2 and counts.
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
      btVector3 normal = normalInWorldSpace
                             ? result.m_hitNormalLocal
                             : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
      // A surface the shape is leaving or grazing does not stop it.
      if (normal.dot(motion) >= -1e-6f * motion.length()) return 1.0f;
      return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }
    btVector3 motion;
    const CollisionWorld& world;
    const QueryFilter& filter;
    const BodyId* skip;
    int skipCount;
  } callback(ToBt(from), ToBt(to), dir, *this, filter, skip, skipCount);
  // Both ends use the identity rotation, so the capsule stays along Y and only translates.
  const btQuaternion upright(0, 0, 0, 1);
  _world->convexSweepTest(&shape, btTransform(upright, ToBt(from)), btTransform(upright, ToBt(to)), callback, 0.0f);
  if (!callback.hasHit()) return std::nullopt;
  SweepHit hit;
  hit.body = callback.m_hitCollisionObject->getUserIndex();
  hit.point = FromBt(callback.m_hitPointWorld);
  btVector3 n = callback.m_hitNormalWorld;
  // A degenerate normal cannot be normalized, so the reverse of the motion stands in for it.
  hit.normal = n.length2() > 1e-12f ? FromBt(n.normalized()) : -glm::normalize(motion);
  hit.fraction = callback.m_closestHitFraction;
  return hit;
}

// Appends to the list without clearing it, and merges with entries already there for the same
// body, so callers wanting a fresh result must clear it first.
void CollisionWorld::Contacts(BodyId id, const QueryFilter& filter, std::vector<Contact>& out) const {
  const Body& self = Get(id);

  struct Callback : btCollisionWorld::ContactResultCallback {
    Callback(const btCollisionObject* s, const CollisionWorld& w, const QueryFilter& f, std::vector<Contact>& o)
        : self(s), world(w), filter(f), out(o) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
      return object != self && world.Accepts(*world._bodies[object->getUserIndex()], filter);
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
      // Bullet may deliver the pair in either order. Its normal points from B towards A, so it
      // already pushes the queried body out when that is A and is flipped otherwise.
      const bool selfIsA = a->getCollisionObject() == self;
      const btCollisionObject* other = selfIsA ? b->getCollisionObject() : a->getCollisionObject();
      Contact contact;
      contact.other = other->getUserIndex();
      Vector3 normalOnB = FromBt(point.m_normalWorldOnB);
      contact.normal = selfIsA ? normalOnB : -normalOnB;
      // A distance of -0.02 becomes a depth of 0.02. Shapes that only touch or nearly touch can
      // give zero or less.
      contact.depth = -point.getDistance();
      contact.point = FromBt(selfIsA ? point.getPositionWorldOnB() : point.getPositionWorldOnA());
      // Meshes report one point per triangle: keep the deepest per body.
      for (auto& existing : out) {
        if (existing.other == contact.other) {
          if (contact.depth > existing.depth) existing = contact;
          return 0;
        }
      }
      out.push_back(contact);
      return 0;
    }
    const btCollisionObject* self;
    const CollisionWorld& world;
    const QueryFilter& filter;
    std::vector<Contact>& out;
  } callback(self.object.get(), *this, filter, out);
  _world->contactTest(self.object.get(), callback);
}

// Queries start only from moving bodies, so two static triggers never report each other. A moving
// trigger looks at solids as well as triggers.
void CollisionWorld::TriggerOverlaps(std::vector<std::pair<BodyId, BodyId>>& out) const {
  out.clear();
  std::vector<Contact>& contacts = _contactScratch;
  for (BodyId id : _moving) {
    const Body& body = *_bodies[id];
    QueryFilter filter;
    filter.hitTriggers = true;
    // A solid body overlaps triggers only; the ground under it is not worth a narrow phase.
    filter.onlyTriggers = !body.options.isTrigger;
    filter.ignore = id;
    filter.collidingLayer = body.options.layer;
    contacts.clear();
    Contacts(id, filter, contacts);
    for (const auto& contact : contacts) {
      // Drops pairs that touch without penetrating, which Contacts also returns.
      if (contact.depth <= 0.0f) continue;
      const Body& other = *_bodies[contact.other];
      if (!body.options.isTrigger && !other.options.isTrigger) continue;
      if (body.options.group != 0 && body.options.group == other.options.group) continue;
      // Two moving bodies find each other once from each side. Ordering the ids turns both (7, 3)
      // and (3, 7) into (3, 7), and the sort below puts equal pairs side by side for unique to
      // drop.
      out.emplace_back(std::min(id, contact.other), std::max(id, contact.other));
    }
  }
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
}

}  // namespace engine
