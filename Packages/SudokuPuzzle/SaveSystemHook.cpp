/*
 * Forwards pause and quit to the current runtime's SaveService; coming back from a pause saves
 * nothing.
 */
#include "Packages/SudokuPuzzle/SaveSystemHook.h"

#include "Packages/SudokuPuzzle/SaveService.h"

namespace sudokupuzzle {

void SaveSystemHook::OnApplicationPause(bool paused) {
  if (paused) SaveService::Current().Save();
}

void SaveSystemHook::OnApplicationQuit() {
  SaveService::Current().Save();
}

}  // namespace sudokupuzzle
