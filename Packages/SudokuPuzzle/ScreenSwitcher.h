#pragma once
/// The scene side of the screen manager: switches each screen's object on while it is the
/// current screen and off otherwise.
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Packages/SudokuPuzzle/ScreenManager.h"

namespace sudokupuzzle {

class ScreenSwitcher : public engine::Component {
 public:
  /// (screen id, its object), set by the scene description; the first is the home screen.
  std::vector<std::pair<std::string, engine::Ref<engine::GameObject>>> _screens;

  ScreenManager& Manager() { return _manager; }
  void Awake() override;

 private:
  void SetShown(const std::string& id, bool shown);

  ScreenManager _manager;
};

}  // namespace sudokupuzzle
