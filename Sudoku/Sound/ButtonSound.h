#pragma once
/// A button that plays a sound of the Sudoku sound player when it is clicked.
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace sudoku {

class SudokuSoundManager;

class ButtonSound : public engine::Component {
 public:
  /// The sound id and the player, set by the scene description.
  std::string soundId = "button";                // NOLINT(readability-identifier-naming): the scene's field
  engine::Ref<SudokuSoundManager> soundManager;  // NOLINT(readability-identifier-naming)

 protected:
  void Awake() override;
};

}  // namespace sudoku
