/*
 * Ties registration to Awake and OnDestroy, since the save system holds a raw pointer between the
 * two.
 */
#include "Packages/SudokuPuzzle/SaveableComponent.h"

#include "Packages/SudokuPuzzle/SaveService.h"

namespace sudokupuzzle {

void SaveableComponent::Awake() {
  SaveService::Current().System().Register(*this);
}

void SaveableComponent::OnDestroy() {
  SaveService::Current().System().Unregister(*this);
}

}  // namespace sudokupuzzle
