/*
 * Holds damage events in two first-in, first-out queues, one per direction; each Deque call takes
 * at most one.
 */
#include "Larkmoor/Common/DamageSystem.h"

#include "Engine/Core/Debug.h"

namespace larkmoor {

void DamageSystem::DamageToEnemy() {
  engine::Debug::Log("DamageToEnemy");
  _quque.push_back(DamageArgs{});
}

void DamageSystem::DamageToPlayer() {
  engine::Debug::Log("DamageToPlayer");
  _enemeyTOPlayerQuque.push_back(DamageArgs{});
}

namespace {
bool Take(std::deque<DamageArgs>& queue, DamageArgs& args) {
  if (queue.empty()) {
    // Resetting args means a caller that ignores the result does not see the previous event again.
    args = DamageArgs{};
    return false;
  }
  args = queue.front();
  queue.pop_front();
  return true;
}
}  // namespace

bool DamageSystem::DequeDamage(DamageArgs& args) {
  return Take(_quque, args);
}
bool DamageSystem::DequeEnemyToPlayerDamage(DamageArgs& args) {
  return Take(_enemeyTOPlayerQuque, args);
}

}  // namespace larkmoor
