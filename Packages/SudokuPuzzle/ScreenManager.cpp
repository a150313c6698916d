/*
 * Keeps the known ids in one list and the path from the home screen to the current one in a stack
 * whose last entry is current. Show and Back change the stack first and raise the events
 * afterwards through Switch, so listeners already see the new current screen.
 */
#include "Packages/SudokuPuzzle/ScreenManager.h"

#include <algorithm>

#include "Engine/Core/Debug.h"

namespace sudokupuzzle {

void ScreenManager::AddScreen(const std::string& id) {
  if (HasScreen(id)) return;
  _screens.push_back(id);
  if (_stack.empty()) {
    _stack.push_back(id);
    OnShowingScreen.Raise(id);
  }
}

bool ScreenManager::HasScreen(const std::string& id) const {
  return std::find(_screens.begin(), _screens.end(), id) != _screens.end();
}

bool ScreenManager::Show(const std::string& id) {
  if (!HasScreen(id)) {
    engine::Debug::LogError("[ScreenManager] There is no screen with the id \"" + id + "\"");
    return false;
  }
  // A copy, because CurrentScreenId returns a reference into the stack, which the erase or push
  // below can invalidate.
  const std::string from = CurrentScreenId();
  if (from == id) return false;
  const auto found = std::find(_stack.begin(), _stack.end(), id);
  if (found != _stack.end()) {
    // With main, game and settings stacked, showing main leaves main alone.
    _stack.erase(found + 1, _stack.end());
  } else {
    _stack.push_back(id);
  }
  Switch(from, id);
  return true;
}

bool ScreenManager::Back() {
  if (_stack.size() < 2) return false;
  const std::string from = _stack.back();
  _stack.pop_back();
  Switch(from, _stack.back());
  return true;
}

const std::string& ScreenManager::CurrentScreenId() const {
  static const std::string none;
  return _stack.empty() ? none : _stack.back();
}

// By value: a listener may show another screen while these are being raised.
void ScreenManager::Switch(std::string from, std::string to) {
  if (!from.empty()) OnHidingScreen.Raise(from);
  OnShowingScreen.Raise(to);
}

}  // namespace sudokupuzzle
