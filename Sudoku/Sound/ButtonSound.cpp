/*
 * Awake hooks the button found beside this component; the player is checked at each click, so
 * without one the click is silent.
 */
#include "Sudoku/Sound/ButtonSound.h"

#include "Engine/UI/Button.h"
#include "Sudoku/Sound/SudokuSoundManager.h"

namespace sudoku {

void ButtonSound::Awake() {
  if (auto* button = GetComponent<engine::Button>()) {
    button->OnClick().Add([this] {
      if (soundManager) soundManager->Play(soundId);
    });
  }
}

}  // namespace sudoku
