/*
 * Keeps a reference to the box placed last, the one that Despawn removes and ExistsTreasureBox
 * reports on.
 */
#include "Larkmoor/InGame/Reward/TreasureBoxSpawner.h"

#include "Engine/Core/StateWriter.h"
#include "Engine/Resources/Resources.h"

namespace larkmoor {

void TreasureBoxSpawner::Spawn() {
  if (!boxTemplate) return;
  engine::GameObject* box = engine::Instantiate(boxTemplate);
  box->GetTransform().SetPosition(spawnPosition);
  box->SetActive(true);
  _currentBox = box;
  existsTreasureBox = true;
  elapsedTime = 0;
}

void TreasureBoxSpawner::WriteState(engine::StateWriter& state) const {
  state.Bool("treasureBox", ExistsTreasureBox());
}

void TreasureBoxSpawner::Despawn() {
  if (auto* box = _currentBox.Get()) {
    engine::Object::Destroy(box);
    existsTreasureBox = false;
  }
  // Emptied in either case: ExistsTreasureBox tests this reference as well as the flag, so a flag
  // still true no longer counts.
  _currentBox.Reset();
}

}  // namespace larkmoor
