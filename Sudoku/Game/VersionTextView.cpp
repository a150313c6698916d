/*
 * Builds the version label's text from the game constant and puts it into the linked text.
 */
#include "Sudoku/Game/VersionTextView.h"

#include "Engine/UI/Text.h"
#include "Sudoku/SudokuGameConstants.h"

namespace sudoku {

std::string VersionTextView::VersionText() {
  return "ver. " + std::string(SudokuGameConstants::Version);
}

void VersionTextView::Awake() {
  if (_text) _text->SetText(VersionText());
}

}  // namespace sudoku
