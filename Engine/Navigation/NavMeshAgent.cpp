/*
 * Moves an object along the navigation mesh by keeping a mesh location and a list of corners still
 * ahead. SetDestination plans the corners, and Update consumes them frame by frame: Place first
 * makes sure the location fits the current mesh and the object, then Advance walks, turns and
 * brakes. The position last written to the transform is remembered, so that a move made from
 * outside can be told from the agent's own. An empty corner list means there is nowhere to go.
 */
#include "Engine/Navigation/NavMeshAgent.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Navigation/NavigationWorld.h"

namespace engine {

namespace {
constexpr float ArriveEpsilon = 1e-3f;
}

bool NavMeshAgent::Place(const NavMesh*& mesh) {
  if (!_world) _world = &Runtime::Current().GetService<NavigationWorld>();
  mesh = _world->Mesh();
  if (!mesh) {
    _location = {};
    return false;
  }
  // Mesh points lie at the feet: an origin at height 1 with a base offset of 1 is looked up at
  // height 0.
  const Vector3 feet = GetTransform().Position() - Vector3{0.0f, _baseOffset, 0.0f};
  // A rebuilt mesh, or game code that moved the object, puts the agent where the object is.
  if (_generation != _world->Generation() || _location.poly == 0 ||
      glm::length(GetTransform().Position() - _written) > 1e-4f) {
    auto found = mesh->Nearest(feet);
    _location = found ? *found : NavLocation{};
    _generation = _world->Generation();
    // Recorded even though the object was not moved, so an object resting slightly off the mesh
    // does not trigger a new search on each call.
    _written = GetTransform().Position();
    if (_location.poly != 0 && !_corners.empty()) {
      // Replan from the new place to the same goal.
      auto goal = mesh->Nearest(_destination);
      if (goal) {
        _partial = mesh->FindPath(_location, *goal, _corners) == NavPathStatus::Partial;
        // The first corner is the agent's own place. An Invalid plan leaves the list empty, hence
        // the check.
        if (!_corners.empty()) _corners.erase(_corners.begin());
      } else {
        _corners.clear();
      }
    }
  }
  return _location.poly != 0;
}

bool NavMeshAgent::SetDestination(const Vector3& destination) {
  const NavMesh* mesh = nullptr;
  if (!Place(mesh)) {
    Debug::LogError("\"SetDestination\" can only be called on an active agent that has been placed on a NavMesh.");
    return false;
  }
  _destination = destination;
  // Room for the longest path once: a walker sent on again and again allocates nothing.
  if (_corners.capacity() < static_cast<std::size_t>(NavMesh::MaxPathCorners)) _corners.reserve(NavMesh::MaxPathCorners);
  auto goal = mesh->Nearest(destination);
  if (!goal) {
    _corners.clear();
    return false;
  }
  const NavPathStatus status = mesh->FindPath(_location, *goal, _corners);
  if (status == NavPathStatus::Invalid) {
    _corners.clear();
    return false;
  }
  // A plan that is not Invalid has at least one corner, so the erase below is valid. Only that one
  // remains when the agent already stands at the goal, and it then arrives at once.
  _partial = status == NavPathStatus::Partial;
  // The first corner is where the agent stands.
  _corners.erase(_corners.begin());
  if (_corners.empty()) Arrive();
  return true;
}

// Measured along the path, not straight: from (0,0,0) through (3,0,0) to (3,0,4) it gives 3 + 4 =
// 7.
float NavMeshAgent::RemainingDistance() const {
  if (_corners.empty()) return 0.0f;
  float total = glm::length(_corners.front() - _location.position);
  for (std::size_t i = 1; i < _corners.size(); ++i) total += glm::length(_corners[i] - _corners[i - 1]);
  return total;
}

bool NavMeshAgent::Warp(const Vector3& position) {
  if (!_world) _world = &Runtime::Current().GetService<NavigationWorld>();
  const NavMesh* mesh = _world->Mesh();
  if (!mesh) return false;
  auto found = mesh->Nearest(position);
  if (!found) return false;
  _location = *found;
  _generation = _world->Generation();
  _corners.clear();
  _velocity = Vector3{0.0f};
  _currentSpeed = 0.0f;
  GetTransform().SetPosition(_location.position + Vector3{0.0f, _baseOffset, 0.0f});
  // Keeps the next Place from taking this jump for a move made from outside. The failed returns
  // above leave the agent's place and path unchanged.
  _written = GetTransform().Position();
  return true;
}

void NavMeshAgent::ResetPath() {
  // The current speed is kept, so a new destination lets the agent walk on without speeding up
  // from zero.
  _corners.clear();
  _partial = false;
}

void NavMeshAgent::Arrive() {
  _corners.clear();
  _velocity = Vector3{0.0f};
  _currentSpeed = 0.0f;
}

void NavMeshAgent::JoinSystems() {
  // Joining now means the mesh is built as soon as the scene has loaded.
  _world = &Runtime::Current().GetService<NavigationWorld>();
}

void NavMeshAgent::OnDisable() {
  // The corners stay, so an agent enabled again resumes its path from a standstill.
  _velocity = Vector3{0.0f};
  _currentSpeed = 0.0f;
}

void NavMeshAgent::Update() {
  const float dt = Time::DeltaTime();
  // Advance divides by dt, so a paused frame with a zero step must not reach it.
  if (_corners.empty() || _stopped || dt <= 0.0f) {
    _velocity = Vector3{0.0f};
    if (_stopped) _currentSpeed = 0.0f;
    return;
  }
  const NavMesh* mesh = nullptr;
  if (!Place(mesh)) return;
  Advance(*mesh, dt);
}

void NavMeshAgent::Advance(const NavMesh& mesh, float dt) {
  const float remaining = RemainingDistance();
  const float toStop = remaining - _stoppingDistance;
  if (toStop <= ArriveEpsilon) {
    Arrive();
    return;
  }
  float target = _speed;
  // Braking from the current speed at the agent's deceleration ends exactly at the goal.
  if (_autoBraking) target = std::min(target, std::sqrt(2.0f * _acceleration * toStop));
  // Only speeding up is gradual; the outer min applies a lower limit at once.
  _currentSpeed = std::min(math::MoveTowards(_currentSpeed, _speed, _acceleration * dt), target);
  float step = std::min(_currentSpeed * dt, toStop);

  const Vector3 start = _location.position;
  // One frame may pass several corners: with a step of 0.5 and a corner 0.2 away, 0.3 is left for
  // the next leg. Each pass removes a corner or uses up the step, so the loop ends.
  while (step > 0.0f && !_corners.empty()) {
    const Vector3 toCorner = _corners.front() - _location.position;
    const float distance = glm::length(toCorner);
    Vector3 goal;
    if (distance <= step) {
      goal = _corners.front();
      step -= distance;
      _corners.erase(_corners.begin());
    } else {
      goal = _location.position + toCorner / distance * step;
      step = 0.0f;
    }
    _location = mesh.MoveAlongSurface(_location, goal);
  }
  // Taken from the distance really covered, so an agent held back by a wall reports less than its
  // current speed.
  _velocity = (_location.position - start) / dt;
  Transform& transform = GetTransform();
  transform.SetPosition(_location.position + Vector3{0.0f, _baseOffset, 0.0f});
  if (_updateRotation) {
    // Leaving out the height keeps the object upright on slopes.
    const Vector3 heading{_velocity.x, 0.0f, _velocity.z};
    if (glm::length(heading) > 1e-4f) {
      transform.SetRotation(math::RotateTowards(transform.Rotation(), math::LookRotation(heading, transform.Rotation()),
                                                _angularSpeed * dt));
    }
  }
  // Read back from the transform rather than reusing the value set, because Place compares against
  // what the transform returns.
  _written = transform.Position();
  if (_corners.empty() || RemainingDistance() - _stoppingDistance <= ArriveEpsilon) Arrive();
}

}  // namespace engine
