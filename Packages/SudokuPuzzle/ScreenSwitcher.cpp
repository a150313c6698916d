/*
 * Turns the screen manager's hiding and showing events into SetActive calls on the objects listed
 * under that id.
 */
#include "Packages/SudokuPuzzle/ScreenSwitcher.h"

namespace sudokupuzzle {

void ScreenSwitcher::Awake() {
  _manager.OnHidingScreen.Add([this](const std::string& id) { SetShown(id, false); });
  _manager.OnShowingScreen.Add([this](const std::string& id) { SetShown(id, true); });
  for (auto& [id, object] : _screens) {
    if (object) object->SetActive(false);
  }
  // Comes last: adding the first screen raises OnShowingScreen at once, which needs the listeners
  // attached and the objects already off.
  for (auto& [id, object] : _screens) _manager.AddScreen(id);
}

void ScreenSwitcher::SetShown(const std::string& id, bool shown) {
  for (auto& [screenId, object] : _screens) {
    if (screenId == id && object) object->SetActive(shown);
  }
}

}  // namespace sudokupuzzle
