/*
 * Alternates waiting and spawning in one coroutine, so the delay before the next box starts only
 * when the current one is gone.
 */
#include "Larkmoor/InGame/Reward/TreasureBoxSpawnTimer.h"

#include "Larkmoor/InGame/Reward/TreasureBoxSpawner.h"
#include "Larkmoor/Share/GameConstants.h"

namespace larkmoor {

void TreasureBoxSpawnTimer::Start() {
  if (_treasureBoxSpawner) StartCoroutine(SpawnOnTime());
}

engine::Routine TreasureBoxSpawnTimer::SpawnOnTime() {
  // With the default 60000 ms this waits 60 s before the first box.
  co_await engine::WaitForSeconds(_treasureBoxSpawner->initialNextSpawnMilliseconds / 1000.0);
  while (_spawned < GameConstants::TreasureBoxSpawnMaxTimes && _treasureBoxSpawner) {
    _treasureBoxSpawner->Spawn();
    ++_spawned;
    co_await engine::WaitUntil([this] { return !_treasureBoxSpawner || !_treasureBoxSpawner->ExistsTreasureBox(); });
    if (!_treasureBoxSpawner) co_return;
    co_await engine::WaitForSeconds(_treasureBoxSpawner->nextSpawnMilliseconds / 1000.0);
  }
}

}  // namespace larkmoor
