/*
 * Connects the controls of the game screen to the board, the game manager, the popups and the
 * screens, and writes their state back into the texts and buttons. Actions go one way, into those
 * objects; board and currency events come back and lead to RefreshControls. Shown redoes
 * everything for a puzzle, while Update touches only the clock. Until Bind has run, the actions
 * and refreshes do nothing.
 */
#include "Sudoku/Screens/GameScreenPresenter.h"

#include <cmath>

#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiTheme.h"
#include "Packages/SudokuPuzzle/TimeFormat.h"
#include "Shared/Localize.h"
#include "Sudoku/Game/MissCountView.h"
#include "Sudoku/Game/MissManager.h"
#include "Sudoku/Game/SudokuGameManager.h"
#include "Sudoku/Screens/BoardView.h"
#include "Sudoku/SudokuGameConstants.h"

namespace sudoku {

using engine::UiTheme;

// Call it once: a second call would add every listener again and overwrite the ids the destructor
// needs. Parts holds references, so the objects behind them must outlive this component.
void GameScreenPresenter::Bind(const Parts& parts) {
  _parts = std::make_unique<Parts>(parts);
  auto onClick = [](const engine::Ref<engine::Button>& button, auto action) {
    if (button) button->OnClick().Add(action);
  };
  onClick(_backButton, [this] { Back(); });
  onClick(_pauseButton, [this] { Pause(); });
  onClick(_undoButton, [this] { Undo(); });
  onClick(_eraseButton, [this] { Erase(); });
  onClick(_notesButton, [this] { ToggleNotes(); });
  onClick(_hintButton, [this] { Hint(); });
  for (std::size_t i = 0; i < _numberButtons.size(); ++i) {
    // The number is captured by value, so button 0 keeps placing 1 after the loop has moved on.
    onClick(_numberButtons[i], [this, number = static_cast<int>(i) + 1] { PressNumber(number); });
  }
  _cellChanged = parts.board.OnCellChanged.Add([this](int) { RefreshControls(); });
  // A new puzzle on the board: what the screen shows for it, even when the screen stays shown
  // (the next puzzle after a completed one).
  _boardChanged = parts.board.OnBoardChanged.Add([this] {
    // Shown also hides the banner, which must not happen while another screen is current; there
    // only the controls follow the new puzzle.
    if (_parts->screens.CurrentScreenId() == SudokuGameManager::GameScreenId) {
      Shown();
    } else {
      RefreshControls();
    }
  });
  _currencyChanged = parts.currencies.OnCurrencyChanged.Add([this](const std::string&) { RefreshControls(); });
}

GameScreenPresenter::~GameScreenPresenter() {
  // The listeners capture this, so they have to leave the board and the currencies before the
  // component goes. Without Bind there are none to remove.
  if (!_parts) return;
  _parts->board.OnCellChanged.Remove(_cellChanged);
  _parts->board.OnBoardChanged.Remove(_boardChanged);
  _parts->currencies.OnCurrencyChanged.Remove(_currencyChanged);
}

void GameScreenPresenter::Shown() {
  if (!_parts) return;
  SudokuGameManager& game = _parts->game;
  const std::string difficulty = game.ActivePuzzleDifficultyStr();
  if (_difficultyText) {
    // Without a localizer, or with an empty difficulty, the raw string is shown.
    _difficultyText->SetText(difficulty.empty() || _parts->localize == nullptr ? difficulty
                                                                               : _parts->localize->GetText(difficulty));
  }
  if (ISudokuBanner* banner = _parts->banner.Get()) banner->Hide();
  _parts->misses.UpdateMaxMissCount(difficulty);
  if (_missCountView) {
    if (game.ShowIncorrectNumbers()) {
      _missCountView->Show();
    } else {
      _missCountView->Hide();
    }
  }
  RefreshControls();
  // No elapsed time floors to -1, so the next call writes the text even when the new puzzle stands
  // at the same second as the last one.
  _shownSeconds = -1;
  RefreshTime();
}

void GameScreenPresenter::RefreshControls() {
  if (!_parts) return;
  const auto& board = _parts->board;
  for (std::size_t i = 0; i < _numberButtons.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    if (_numberButtons[i]) _numberButtons[i]->GetGameObject().SetActive(board.IsNumberButtonShown(number));
    if (i < _numberLeftTexts.size() && _numberLeftTexts[i]) {
      // A solved grid holds each digit nine times: with 7 placed correctly the text is "2", with
      // all 9 it is blank.
      const int left = 9 - board.CorrectCount(number);
      _numberLeftTexts[i]->SetText(left > 0 ? std::to_string(left) : "");
    }
  }
  const bool notes = board.NotesMode();
  if (_notesStateText) {
    _notesStateText->SetText(notes ? "ON" : "OFF");
  }
  if (_notesStateBadge) _notesStateBadge->SetColor(notes ? UiTheme::Coral : UiTheme::Disabled);
  if (_hintCountText) {
    _hintCountText->SetText(std::to_string(_parts->currencies.GetAmount(SudokuGameConstants::HintsCurrencyId)));
  }
}

void GameScreenPresenter::Update() {
  RefreshTime();
}

void GameScreenPresenter::RefreshTime() {
  if (!_parts || !_timeText) return;
  const auto& puzzle = _parts->game.ActivePuzzleData();
  // Formatted only when the shown second changes.
  const long long seconds = puzzle ? static_cast<long long>(std::floor(puzzle->elapsedTime)) : 0;
  // Runs every frame, but 12.3 and 12.9 seconds both floor to 12 and the text is left alone. With
  // no active puzzle the second counts as 0.
  if (seconds == _shownSeconds) return;
  _shownSeconds = seconds;
  _timeText->SetText(_parts->game.ActivePuzzleTimeStr());
}

void GameScreenPresenter::PressNumber(int number) {
  if (_parts) _parts->board.NumberButtonPressed(number);
}

void GameScreenPresenter::ToggleNotes() {
  if (!_parts) return;
  _parts->board.SetNotesMode(!_parts->board.NotesMode());
  // The switch and its badge are redrawn here directly, without counting on a board event for the
  // mode.
  RefreshControls();
}

void GameScreenPresenter::Erase() {
  if (_parts) _parts->board.EraseButtonPressed();
}

void GameScreenPresenter::Undo() {
  if (_parts) _parts->board.UndoButtonPressed();
}

void GameScreenPresenter::Hint() {
  if (_parts) _parts->board.HintButtonPressed();
}

void GameScreenPresenter::Pause() {
  // With the settings already open, pausing again would only ask for the same popup twice.
  if (!_parts || _parts->popups.IsShowing(SettingsPopupId)) return;
  SudokuGameManager& game = _parts->game;
  game.SetPaused(true);
  // The {true} makes the settings popup label its button "Resume". The callback resumes on any way
  // of closing, whatever its cancelled flag, and holds the game rather than this component. If the
  // popup does not open, no closing will follow, so the game is resumed at once below.
  if (!_parts->popups.Show(SettingsPopupId, {true},
                           [&game](bool, const sudokupuzzle::PopupData&) { game.SetPaused(false); })) {
    game.SetPaused(false);
  }
}

void GameScreenPresenter::Back() {
  if (_parts) _parts->screens.Back();
}

}  // namespace sudoku
