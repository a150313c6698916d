/*
 * Mirrors the popup manager's events onto scene objects. Awake subscribes first, then registers
 * the listed ids and switches their objects off.
 */
#include "Packages/SudokuPuzzle/PopupSwitcher.h"

namespace sudokupuzzle {

void PopupSwitcher::Awake() {
  _manager.OnPopupShown.Add([this](const std::string& id) {
    if (auto* object = ObjectOf(id)) {
      // The newest popup is drawn over the ones already open.
      object->GetTransform().SetAsLastSibling();
      object->SetActive(true);
    }
  });
  _manager.OnPopupHidden.Add([this](const std::string& id, bool) {
    if (auto* object = ObjectOf(id)) object->SetActive(false);
  });
  for (auto& [id, object] : _popups) {
    _manager.AddPopup(id);
    // An id without an object is still registered: the manager can open it, and the handlers then
    // switch nothing.
    if (object) object->SetActive(false);
  }
}

engine::GameObject* PopupSwitcher::ObjectOf(const std::string& id) const {
  for (const auto& [popupId, object] : _popups) {
    if (popupId == id) return object.Get();
  }
  return nullptr;
}

}  // namespace sudokupuzzle
