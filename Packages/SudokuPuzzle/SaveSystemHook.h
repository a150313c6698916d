#pragma once
/// Placed in a scene that has saved components: saves the Sudoku records when the application
/// is paused (sent to the background) or quits.
#include "Engine/Core/Component.h"

namespace sudokupuzzle {

class SaveSystemHook : public engine::Component {
 public:
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
};

}  // namespace sudokupuzzle
