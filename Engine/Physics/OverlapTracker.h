#pragma once
/// Turns the set of overlapping pairs seen on each physics step into begin, continue and end
/// events: the bookkeeping behind trigger messages, kept apart from Bullet and components.
#include <utility>
#include <vector>

#include "Engine/Physics/CollisionWorld.h"

namespace engine {

using BodyPair = std::pair<BodyId, BodyId>;

/// The pairs that began, went on and ended on one step.
struct OverlapEvents {
  std::vector<BodyPair> entered;
  std::vector<BodyPair> stayed;
  std::vector<BodyPair> exited;
};

/// The pairs overlapping after the last step.
class OverlapTracker {
 public:
  /// `current` holds each pair once with the lower id first (CollisionWorld::TriggerOverlaps).
  void Step(const std::vector<BodyPair>& current, OverlapEvents& events);
  /// Forgets every pair with `body` and returns them: they end without another step.
  std::vector<BodyPair> Remove(BodyId body);
  bool Contains(const BodyPair& pair) const;
  const std::vector<BodyPair>& Pairs() const { return _pairs; }

 private:
  std::vector<BodyPair> _pairs;  // sorted
  std::vector<BodyPair> _next;   // the next step's, while it is worked out
};

}  // namespace engine
