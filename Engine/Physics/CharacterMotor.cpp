/*
 * Resolves one displacement of an upright capsule against solid bodies. Move first pushes the
 * capsule out of overlaps, then Run lifts it, slides it sideways and lowers it, with a Pass
 * carrying position, flags and ground state through the stages. If the step-up proves to be a
 * climb onto ground that is too steep, Run is repeated from the same start without the step. The
 * capsule's own body, if it has one, is moved along and ends at the final position.
 */
#include "Engine/Physics/CharacterMotor.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float MinMotion = 1e-6f;
constexpr int MaxSlideIterations = 5;
constexpr int MaxRecoverIterations = 4;
// Overlaps shallower than this are the skin touching, not penetration worth undoing.
constexpr float RecoverTolerance = 1e-3f;
}  // namespace

// Used by the sweeps and the overlap query alike, so both agree on what blocks the capsule.
QueryFilter CharacterMotor::Solids(const MotorSettings& settings) const {
  QueryFilter filter;
  filter.hitTriggers = false;
  filter.ignore = _self;
  filter.collidingLayer = settings.layer;
  filter.ignoreGroup = settings.group;
  return filter;
}

bool CharacterMotor::Walkable(const Vector3& normal, const MotorSettings& settings) const {
  const float limit = std::clamp(settings.slopeLimit, 0.0f, 180.0f);
  // For a unit normal, y is the cosine of the slope angle. A limit of 45 degrees needs about
  // 0.707, so a 60 degree slope with 0.5 fails. The small tolerance admits a slope exactly at the
  // limit despite rounding.
  return normal.y >= std::cos(glm::radians(limit)) - 1e-4f;
}

CollisionFlags CharacterMotor::Classify(const Vector3& centre, const SweepHit& hit,
                                        const MotorSettings& settings) const {
  // Distance from the centre to the centre of each round cap. With height 2 and radius 0.5 it is
  // 0.5, so a contact counts as Below only on the lower cap, at least 0.5 under the centre and
  // with a normal pointing up.
  const float halfSegment = std::max(settings.height * 0.5f - settings.radius, 0.0f);
  if (hit.normal.y > 1e-3f && hit.point.y <= centre.y - halfSegment + 1e-3f) return CollisionFlags::Below;
  if (hit.normal.y < -1e-3f && hit.point.y >= centre.y + halfSegment - 1e-3f) return CollisionFlags::Above;
  return CollisionFlags::Sides;
}

void CharacterMotor::Record(const Vector3& impactCentre, const SweepHit& hit, const Vector3& direction, float travel,
                            const MotorSettings& settings, Pass& pass, std::vector<MotorHit>& hits) const {
  const CollisionFlags where = Classify(impactCentre, hit, settings);
  pass.flags = pass.flags | where;
  if (where == CollisionFlags::Below) {
    pass.touchedGround = true;
    // Overwritten by each ground contact, so the Pass describes the last ground touched, which is
    // what Move's steepness check relies on.
    pass.groundWalkable = Walkable(hit.normal, settings);
  }
  hits.push_back({hit.body, hit.point, hit.normal, direction, travel});
}

Vector3 CharacterMotor::SweepStraight(const Vector3& position, const Vector3& motion, bool report,
                                      const MotorSettings& settings, Pass& pass, std::vector<MotorHit>& hits) const {
  const float distance = glm::length(motion);
  if (distance < MinMotion) return position;
  const Vector3 dir = motion / distance;
  const float reach = distance + settings.skinWidth;
  auto hit = _world.SweepCapsule(settings.radius, settings.height, position, position + dir * reach, Solids(settings));
  if (!hit) return position + motion;
  // The sweep looks one skin width further than the motion, and that width is taken off again. For
  // a motion of 1 and a skin of 0.08, a hit at fraction 0.5 lies 0.54 away and allows 0.46. The
  // clamp stops a capsule already inside the skin gap from being moved backwards.
  const float travel = std::clamp(hit->fraction * reach - settings.skinWidth, 0.0f, distance);
  // Takes the centre at impact, not the resting place one skin short of it, because Classify
  // compares the contact point with the capsule's caps.
  if (report) Record(position + dir * (hit->fraction * reach), *hit, dir, travel, settings, pass, hits);
  return position + dir * travel;
}

Vector3 CharacterMotor::Slide(Vector3 position, Vector3 motion, bool sidePass, const MotorSettings& settings,
                              Pass& pass, std::vector<MotorHit>& hits) const {
  const Vector3 original = motion;
  // Each round uses up one surface; motion still left after the last round is dropped.
  for (int i = 0; i < MaxSlideIterations; ++i) {
    const float distance = glm::length(motion);
    if (distance < MinMotion) break;
    const Vector3 dir = motion / distance;
    const float reach = distance + settings.skinWidth;
    auto hit =
        _world.SweepCapsule(settings.radius, settings.height, position, position + dir * reach, Solids(settings));
    if (!hit) {
      position += motion;
      break;
    }
    const float travel = std::clamp(hit->fraction * reach - settings.skinWidth, 0.0f, distance);
    Record(position + dir * (hit->fraction * reach), *hit, dir, travel, settings, pass, hits);
    position += dir * travel;

    Vector3 normal = hit->normal;
    const bool walkable = Walkable(normal, settings);
    // Falling onto walkable ground ends the move there; steeper ground lets the body slide off.
    if (!sidePass && walkable) break;
    if (sidePass && !walkable) {
      // A slope too steep to climb acts as a wall: no upward slide along it.
      normal.y = 0.0f;
      const float length = glm::length(normal);
      // A normal that was purely vertical leaves no horizontal direction to slide along.
      if (length < 1e-4f) break;
      normal /= length;
    }
    motion = dir * (distance - travel);
    // Removes the part of the motion that goes into the surface: (0.6, 0, 0.8) against a wall with
    // normal (-1, 0, 0) leaves (0, 0, 0.8).
    motion -= normal * glm::dot(motion, normal);
    // Never bounce back against the asked direction (corners would jitter).
    if (glm::dot(motion, original) <= 0.0f) break;
  }
  return position;
}

Vector3 CharacterMotor::Recover(Vector3 position, const MotorSettings& settings) const {
  if (_self == NoBody || !_world.Contains(_self)) return position;
  // Kept between moves (a move never runs inside another), so a move allocates nothing.
  static thread_local std::vector<Contact> contacts;
  for (int i = 0; i < MaxRecoverIterations; ++i) {
    // The overlap query works on the body itself, so the body must be placed at each new position
    // before asking again.
    _world.SetPose(_self, position, Quaternion{1, 0, 0, 0});
    contacts.clear();
    _world.Contacts(_self, Solids(settings), contacts);
    Vector3 push{0.0f};
    for (const auto& contact : contacts) {
      if (contact.depth > RecoverTolerance) push += contact.normal * contact.depth;
    }
    if (glm::dot(push, push) < 1e-10f) break;
    position += push;
  }
  return position;
}

CharacterMotor::Pass CharacterMotor::Run(const Vector3& start, const Vector3& horizontal, float vertical, float step,
                                         const MotorSettings& settings, std::vector<MotorHit>& hits) const {
  Pass pass;
  pass.position = start;
  const float rise = step + std::max(vertical, 0.0f);
  float stepUsed = 0.0f;
  if (rise > 0.0f) {
    const float before = pass.position.y;
    pass.position = SweepStraight(pass.position, Vector3{0.0f, rise, 0.0f}, vertical > 0.0f, settings, pass, hits);
    // Only the lift really gained for the step is taken back later. With step 0.3 and upward
    // motion 0.1, a free rise of 0.4 gives 0.3 back and nets 0.1; a ceiling that stops it at 0.25
    // gives all 0.25 back.
    stepUsed = std::min(step, pass.position.y - before);
  }
  if (glm::length(horizontal) > MinMotion) pass.position = Slide(pass.position, horizontal, true, settings, pass, hits);
  const float drop = stepUsed + std::max(-vertical, 0.0f);
  if (drop > 0.0f) pass.position = Slide(pass.position, Vector3{0.0f, -drop, 0.0f}, false, settings, pass, hits);
  return pass;
}

MotorResult CharacterMotor::Move(const Vector3& position, const Vector3& displacement, const MotorSettings& settings,
                                 bool wasGrounded, std::vector<MotorHit>& hits) const {
  const Vector3 start = Recover(position, settings);
  const Vector3 horizontal{displacement.x, 0.0f, displacement.z};
  const float vertical = displacement.y;
  const bool sideways = glm::length(horizontal) > MinMotion;
  // Steps are for walking only: in the air or without sideways motion there is no extra lift.
  const float step = wasGrounded && sideways ? std::max(settings.stepOffset, 0.0f) : 0.0f;
  const std::size_t mark = hits.size();
  Pass pass = Run(start, horizontal, vertical, step, settings, hits);
  // A step that ends on ground too steep to stand on was a climb up a steep slope: undo it.
  if (step > 0.0f && pass.touchedGround && !pass.groundWalkable && pass.position.y > start.y + 1e-4f) {
    // Drops the first attempt's hits but keeps those the caller's list already held.
    hits.resize(mark);
    pass = Run(start, horizontal, vertical, 0.0f, settings, hits);
  }
  if (_self != NoBody && _world.Contains(_self)) _world.SetPose(_self, pass.position, Quaternion{1, 0, 0, 0});
  return {pass.position, pass.flags};
}

}  // namespace engine
