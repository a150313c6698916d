/*
 * Tracks which of the registered popups are open. _popups holds the known ids and _open the open
 * ones in opening order, the last on top. Show appends and Hide removes from any position; both
 * change _open before raising their event, so a listener that asks IsShowing gets the new state.
 */
#include "Packages/SudokuPuzzle/PopupManager.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Core/Debug.h"

namespace sudokupuzzle {

void PopupManager::AddPopup(const std::string& id) {
  if (!HasPopup(id)) _popups.push_back(id);
}

bool PopupManager::HasPopup(const std::string& id) const {
  return std::find(_popups.begin(), _popups.end(), id) != _popups.end();
}

bool PopupManager::Show(const std::string& id, PopupData data, PopupClosed onClosed) {
  if (!HasPopup(id)) {
    engine::Debug::LogError("[PopupManager] There is no popup with the id \"" + id + "\"");
    return false;
  }
  // One entry per id at most, which lets Hide and Data find a popup by id alone.
  if (IsShowing(id)) {
    engine::Debug::LogWarning("[PopupManager] The popup \"" + id + "\" is already showing");
    return false;
  }
  _open.push_back({id, std::move(data), std::move(onClosed)});
  // The caller's string may belong to something a listener changes.
  const std::string shown = id;  // NOLINT(performance-unnecessary-copy-initialization)
  OnPopupShown.Raise(shown);
  return true;
}

bool PopupManager::Hide(const std::string& id, bool cancelled, const PopupData& result) {
  const auto it = std::find_if(_open.begin(), _open.end(), [&](const OpenPopup& p) { return p.id == id; });
  if (it == _open.end()) return false;
  // Taken out before the callback runs: it may open this popup again.
  OpenPopup closing = std::move(*it);
  _open.erase(it);
  // The entry is a local by now, so its id and callback outlast the erase; listeners hear of the
  // closing before the callback does.
  OnPopupHidden.Raise(closing.id, cancelled);
  if (closing.onClosed) closing.onClosed(cancelled, result);
  return true;
}

bool PopupManager::HideTop() {
  if (_open.empty()) return false;
  // A copy, since Hide moves out and erases the entry that owns this id.
  const std::string id = _open.back().id;
  return Hide(id, true);
}

bool PopupManager::IsShowing(const std::string& id) const {
  return std::any_of(_open.begin(), _open.end(), [&](const OpenPopup& p) { return p.id == id; });
}

// The reference points into _open, so use it before another popup opens or closes.
const PopupData& PopupManager::Data(const std::string& id) const {
  for (const auto& popup : _open) {
    if (popup.id == id) return popup.data;
  }
  throw std::out_of_range("the popup \"" + id + "\" is not showing");
}

std::vector<std::string> PopupManager::ShowingPopups() const {
  std::vector<std::string> ids;
  for (const auto& popup : _open) ids.push_back(popup.id);
  return ids;
}

}  // namespace sudokupuzzle
