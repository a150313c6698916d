#pragma once
/// The town's clock for the treasure box: the first box after the spawner's
/// initialNextSpawnMilliseconds, each next one nextSpawnMilliseconds after the last was taken, at
/// most TreasureBoxSpawnMaxTimes during one visit of the town.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace larkmoor {

class TreasureBoxSpawner;

class TreasureBoxSpawnTimer : public engine::Component {
 public:
  int SpawnedCount() const { return _spawned; }

  engine::Ref<TreasureBoxSpawner> _treasureBoxSpawner;

 protected:
  void Start() override;

 private:
  engine::Routine SpawnOnTime();
  int _spawned = 0;
};

}  // namespace larkmoor
