#pragma once
/// The scene's two queues of damage requests: player to enemies and enemies to player. Neither
/// side calls the other; a hit consumes one request when two bodies touch.
#include <cstdint>
#include <deque>

namespace larkmoor {

struct DamageArgs {
  std::int32_t hp = 1;
};

class DamageSystem {
 public:
  void DamageToEnemy();
  void DamageToPlayer();
  bool ExistsDamage() const { return !_quque.empty(); }
  /// Takes the oldest player-to-enemy request; false (and a fresh record) when there is none.
  bool DequeDamage(DamageArgs& args);
  bool DequeEnemyToPlayerDamage(DamageArgs& args);
  std::size_t PendingToEnemy() const { return _quque.size(); }
  std::size_t PendingToPlayer() const { return _enemeyTOPlayerQuque.size(); }

 private:
  std::deque<DamageArgs> _quque;
  std::deque<DamageArgs> _enemeyTOPlayerQuque;
};

}  // namespace larkmoor
