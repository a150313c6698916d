#pragma once
/// Sudoku from a keyboard: the arrows move the selection, 1-9 place (or note) a number, N
/// switches notes, Backspace or Delete erases, Ctrl+Z undoes, H takes a hint, P pauses (and
/// resumes) and Escape goes back to the main screen. Escape also closes the settings and
/// not-enough-hints popups; the mistakes and completion popups wait for their buttons.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Packages/SudokuPuzzle/PopupManager.h"
#include "Packages/SudokuPuzzle/ScreenManager.h"

namespace sudoku {

class BoardView;
class GameScreenPresenter;

class KeyboardPlay : public engine::Component {
 public:
  engine::Ref<GameScreenPresenter> _gameScreen;
  engine::Ref<BoardView> _boardView;

  void Bind(sudokupuzzle::ScreenManager& screens, sudokupuzzle::PopupManager& popups);

 protected:
  void Update() override;

 private:
  void PopupKeys();
  void GameKeys();

  sudokupuzzle::ScreenManager* _screens = nullptr;
  sudokupuzzle::PopupManager* _popups = nullptr;
};

}  // namespace sudoku
