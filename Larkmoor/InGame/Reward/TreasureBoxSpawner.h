#pragma once
/// Puts the treasure box into the town at its fixed spot and takes it away again. EnemySpawner
/// is the same component under the name of its other use.
#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Runtime.h"

namespace larkmoor {

class TreasureBoxSpawner : public engine::Component {
 public:
  /// An active copy of the template at the spawn point with the template's rotation; a box
  /// already in the town is forgotten (it stays).
  void Spawn();
  /// Removes the box that is in the town, if any.
  void Despawn();
  engine::Vector3 GetSpawnPosition() const { return spawnPosition; }
  bool ExistsTreasureBox() const { return existsTreasureBox && static_cast<bool>(_currentBox); }
  engine::GameObject* CurrentBox() const { return _currentBox.Get(); }
  /// "treasureBox": whether a box is in the town.
  void WriteState(engine::StateWriter& state) const override;

  /// The box template.
  engine::PrefabBuilder boxTemplate;  // NOLINT(readability-identifier-naming)
  /// Where boxes appear (the town's scene sets the spot in its yard).
  engine::Vector3 spawnPosition{-15.8f, 17.82f, 16.32f};  // NOLINT(readability-identifier-naming)
  bool existsTreasureBox = false;                         // NOLINT(readability-identifier-naming)
  float elapsedTime = 0;                                  // NOLINT(readability-identifier-naming)
  // The spawning timing, in seconds and in milliseconds; the town's TreasureBoxSpawnTimer reads
  // the millisecond ones.
  float spawnStartTime = 5;                    // NOLINT(readability-identifier-naming)
  float spawnDefaultTime = 10;                 // NOLINT(readability-identifier-naming)
  float nextSpawnDefaultTime = 120;            // NOLINT(readability-identifier-naming)
  float initialNextSpawnMilliseconds = 60000;  // NOLINT(readability-identifier-naming)
  float nextSpawnMilliseconds = 180000;        // NOLINT(readability-identifier-naming)
  float spawnMilliseconds = 180000;            // NOLINT(readability-identifier-naming)

 private:
  engine::Ref<engine::GameObject> _currentBox;
};

class EnemySpawner : public TreasureBoxSpawner {};

}  // namespace larkmoor
