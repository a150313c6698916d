#pragma once
/// Walks its object over the navigation mesh to a destination, following the shortest path
/// around obstacles: speeds up, turns towards where it goes, and brakes to stop there.
#include <cstdint>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Navigation/NavMesh.h"

namespace engine {

class NavigationWorld;

/// A walker that follows paths over the runtime's navigation mesh.
class NavMeshAgent : public Component {
 public:
  /// Plans a path from where the agent stands; false when either end is off the mesh. A goal
  /// that cannot be reached gives a path to the nearest reachable point.
  bool SetDestination(const Vector3& destination);
  Vector3 Destination() const { return _destination; }
  /// Length of the rest of the path (0 once arrived or without a path).
  float RemainingDistance() const;
  bool HasPath() const { return !_corners.empty(); }
  /// Paths are planned at once, never in the background.
  bool PathPending() const { return false; }
  bool IsPathPartial() const { return _partial; }
  /// A stopped agent keeps its path but does not move.
  bool IsStopped() const { return _stopped; }
  void SetIsStopped(bool stopped) { _stopped = stopped; }
  /// Puts the agent at the mesh point nearest `position` and drops its path.
  bool Warp(const Vector3& position);
  void ResetPath();
  Vector3 Velocity() const { return _velocity; }
  bool IsOnNavMesh() const { return _location.poly != 0; }
  /// The rest of the path: the corners still ahead, the destination last.
  const std::vector<Vector3>& PathCorners() const { return _corners; }

  float Speed() const { return _speed; }
  void SetSpeed(float speed) { _speed = speed; }
  /// Degrees per second.
  float AngularSpeed() const { return _angularSpeed; }
  void SetAngularSpeed(float degreesPerSecond) { _angularSpeed = degreesPerSecond; }
  float Acceleration() const { return _acceleration; }
  void SetAcceleration(float acceleration) { _acceleration = acceleration; }
  float StoppingDistance() const { return _stoppingDistance; }
  void SetStoppingDistance(float distance) { _stoppingDistance = distance; }
  bool AutoBraking() const { return _autoBraking; }
  void SetAutoBraking(bool autoBraking) { _autoBraking = autoBraking; }
  /// Height of the object's origin above the mesh surface.
  float BaseOffset() const { return _baseOffset; }
  void SetBaseOffset(float offset) { _baseOffset = offset; }
  bool UpdateRotation() const { return _updateRotation; }
  void SetUpdateRotation(bool update) { _updateRotation = update; }

 protected:
  void JoinSystems() override;
  void OnDisable() override;
  void Update() override;

 private:
  /// Finds the agent's place on the current mesh; false when there is none.
  bool Place(const NavMesh*& mesh);
  void Advance(const NavMesh& mesh, float dt);
  void Arrive();

  float _speed = 3.5f;
  float _angularSpeed = 120.0f;
  float _acceleration = 8.0f;
  float _stoppingDistance = 0.0f;
  float _baseOffset = 0.0f;
  bool _autoBraking = true;
  bool _updateRotation = true;
  bool _stopped = false;
  bool _partial = false;

  NavigationWorld* _world = nullptr;
  std::uint64_t _generation = 0;
  NavLocation _location;
  Vector3 _written{0.0f};  // where the agent last put its object
  Vector3 _destination{0.0f};
  std::vector<Vector3> _corners;
  Vector3 _velocity{0.0f};
  float _currentSpeed = 0.0f;
};

}  // namespace engine
