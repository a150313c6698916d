#pragma once
/// The game screen ("game"): the board, the number buttons, notes, erase, undo, hint, pause and
/// back, the difficulty, the time and the mistake counter. Every control acts through the
/// package's board and the game manager; the keyboard calls the same actions.
#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Packages/SudokuPuzzle/CurrencyManager.h"
#include "Packages/SudokuPuzzle/PopupManager.h"
#include "Packages/SudokuPuzzle/PuzzleBoard.h"
#include "Packages/SudokuPuzzle/ScreenManager.h"
#include "Sudoku/Ad/SudokuAdInterfaces.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
namespace shared {
class Localize;
}

namespace sudoku {

class BoardView;
class MissCountView;
class MissManager;
class SudokuGameManager;

class GameScreenPresenter : public engine::Component {
 public:
  static constexpr const char* SettingsPopupId = "settings";

  engine::Ref<BoardView> _boardView;
  engine::Ref<MissCountView> _missCountView;
  engine::Ref<engine::Button> _backButton;
  engine::Ref<engine::Button> _pauseButton;
  engine::Ref<engine::Button> _undoButton;
  engine::Ref<engine::Button> _eraseButton;
  engine::Ref<engine::Button> _notesButton;
  engine::Ref<engine::Button> _hintButton;
  /// Number_1 .. Number_9, and the count of each number still to place.
  std::vector<engine::Ref<engine::Button>> _numberButtons;
  std::vector<engine::Ref<engine::Text>> _numberLeftTexts;
  engine::Ref<engine::Text> _difficultyText;
  engine::Ref<engine::Text> _timeText;
  engine::Ref<engine::Text> _notesStateText;
  engine::Ref<engine::Image> _notesStateBadge;
  engine::Ref<engine::Text> _hintCountText;

  struct Parts {
    SudokuGameManager& game;
    sudokupuzzle::PuzzleBoard& board;
    sudokupuzzle::ScreenManager& screens;
    sudokupuzzle::PopupManager& popups;
    sudokupuzzle::CurrencyManager& currencies;
    MissManager& misses;
    AdLink<ISudokuBanner> banner;
    shared::Localize* localize = nullptr;
  };
  void Bind(const Parts& parts);

  // The player's actions (buttons and keys).
  void PressNumber(int number);
  void ToggleNotes();
  void Erase();
  void Undo();
  void Hint();
  /// Pauses the timer and opens the settings popup; closing it resumes.
  void Pause();
  void Back();

  /// What the screen does each time it is shown (and when a new puzzle comes on the board).
  void Shown();
  /// The number buttons, the notes switch and the hint count, from the board and the currency.
  void RefreshControls();

  ~GameScreenPresenter() override;

 protected:
  void Update() override;

 private:
  void RefreshTime();

  std::unique_ptr<Parts> _parts;
  long long _shownSeconds = -1;
  engine::Event<int>::ListenerId _cellChanged = 0;
  engine::Event<>::ListenerId _boardChanged = 0;
  engine::Event<const std::string&>::ListenerId _currencyChanged = 0;
};

}  // namespace sudoku
