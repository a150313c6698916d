#pragma once
/// The scene side of the popup manager: switches each popup's object on while it is open, above
/// its siblings, and off when it closes.
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Packages/SudokuPuzzle/PopupManager.h"

namespace sudokupuzzle {

class PopupSwitcher : public engine::Component {
 public:
  /// (popup id, its object), set by the scene description.
  std::vector<std::pair<std::string, engine::Ref<engine::GameObject>>> _popups;

  PopupManager& Manager() { return _manager; }
  void Awake() override;

 private:
  engine::GameObject* ObjectOf(const std::string& id) const;

  PopupManager _manager;
};

}  // namespace sudokupuzzle
