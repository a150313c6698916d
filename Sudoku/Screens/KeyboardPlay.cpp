/*
 * Polls the keyboard once a frame and passes each key to whatever is in front: an open popup
 * first, otherwise the game screen. Game keys call the same presenter methods as the buttons, and
 * the arrows go to the board view. On other screens without a popup, keys do nothing.
 */
#include "Sudoku/Screens/KeyboardPlay.h"

#include <string>
#include <vector>

#include "Engine/Input/Input.h"
#include "Sudoku/Game/SudokuGameManager.h"
#include "Sudoku/Screens/BoardView.h"
#include "Sudoku/Screens/GameScreenPresenter.h"
#include "Sudoku/Screens/NotEnoughCurrencyPopup.h"

namespace sudoku {

using engine::Input;
using engine::Key;

void KeyboardPlay::Bind(sudokupuzzle::ScreenManager& screens, sudokupuzzle::PopupManager& popups) {
  _screens = &screens;
  _popups = &popups;
}

void KeyboardPlay::Update() {
  if (_screens == nullptr || _popups == nullptr) return;
  if (_popups->AnyShowing()) {
    PopupKeys();
    // Returning here keeps keys from reaching the board under a popup, and keeps the P that closes
    // the settings from pausing again in the same frame.
    return;
  }
  if (_screens->CurrentScreenId() == SudokuGameManager::GameScreenId) GameKeys();
}

void KeyboardPlay::PopupKeys() {
  const bool escape = Input::GetKeyDown(Key::Escape);
  const bool pause = Input::GetKeyDown(Key::P);
  if (!escape && !pause) return;
  const std::vector<std::string> open = _popups->ShowingPopups();
  // The last entry is taken as the top popup. The list is a local copy, so this reference stays
  // valid while Hide runs; back() needs the list to be non-empty, which AnyShowing has just
  // established.
  const std::string& top = open.back();
  if (top == GameScreenPresenter::SettingsPopupId) {
    _popups->Hide(top, false);
  } else if (top == NotEnoughCurrencyPopup::PopupId && escape) {
    _popups->Hide(top, true);
  }
}

void KeyboardPlay::GameKeys() {
  GameScreenPresenter* game = _gameScreen.Get();
  BoardView* board = _boardView.Get();
  if (game == nullptr || board == nullptr) return;
  if (Input::GetKeyDown(Key::Escape)) {
    game->Back();
    // Nothing else pressed in this frame may act on a screen that is being left.
    return;
  }
  if (Input::GetKeyDown(Key::Up)) board->MoveSelection(-1, 0);
  if (Input::GetKeyDown(Key::Down)) board->MoveSelection(1, 0);
  if (Input::GetKeyDown(Key::Left)) board->MoveSelection(0, -1);
  if (Input::GetKeyDown(Key::Right)) board->MoveSelection(0, 1);
  for (int number = 1; number <= 9; ++number) {
    // Relies on the digit keys having consecutive values: Alpha0 + 7 is the 7 key.
    if (Input::GetKeyDown(static_cast<Key>(static_cast<int>(Key::Alpha0) + number))) game->PressNumber(number);
  }
  if (Input::GetKeyDown(Key::N)) game->ToggleNotes();
  if (Input::GetKeyDown(Key::Backspace) || Input::GetKeyDown(Key::Delete)) game->Erase();
  const bool control = Input::GetKey(Key::LeftControl) || Input::GetKey(Key::RightControl);
  if (control && Input::GetKeyDown(Key::Z)) game->Undo();
  if (Input::GetKeyDown(Key::H)) game->Hint();
  if (Input::GetKeyDown(Key::P)) game->Pause();
}

}  // namespace sudoku
