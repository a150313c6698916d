#pragma once
/// The board the player plays on: it shows one puzzle record and changes it through the player's
/// actions (numbers, notes, erase, undo, hint), applies the three game settings and raises the
/// events the game's rules attach to (mistakes, sounds, completion).
#include <functional>
#include <memory>
#include <optional>

#include "Engine/Core/Event.h"
#include "Packages/SudokuPuzzle/PuzzleData.h"

namespace sudokupuzzle {

/// The game settings the board obeys.
struct BoardSettings {
  /// Wrong numbers are marked.
  bool showIncorrectNumbers = true;
  /// A placed number is taken out of the notes of its row, column and box.
  bool removeNumbersFromNotes = true;
  /// A number's button is hidden once all nine of it are on the board.
  bool hideAllPlacedNumbers = true;
  bool operator==(const BoardSettings&) const = default;
};

class PuzzleBoard {
 public:
  /// Older actions are dropped past this many, so a long game cannot grow its record forever.
  static constexpr std::size_t MaxUndoHistory = 1000;

  /// Empties the board: no puzzle, no selection, notes mode off.
  void Initialize();
  /// Shows the puzzle; the board changes this record as the player plays.
  void Setup(std::shared_ptr<PuzzleData> puzzle);
  const std::shared_ptr<PuzzleData>& Puzzle() const { return _puzzle; }

  void SetSettings(const BoardSettings& settings);
  const BoardSettings& Settings() const { return _settings; }

  // The controls: they act on the selected cell.
  void SelectCell(int cell);
  std::optional<int> SelectedCell() const { return _selected; }
  void SetNotesMode(bool on) { _notesMode = on; }
  bool NotesMode() const { return _notesMode; }
  /// A number in notes mode toggles that note, otherwise places the number.
  bool NumberButtonPressed(int number);
  bool EraseButtonPressed();
  bool UndoButtonPressed() { return Undo(); }
  bool HintButtonPressed();

  /// Each returns whether the board changed. Givens and hints never change; nothing changes once
  /// the puzzle is solved. Throw std::out_of_range for a cell outside 0..80 or a number outside 1..9.
  bool PlaceNumber(int cell, int number);
  bool ToggleNote(int cell, int number);
  bool Erase(int cell);
  bool Undo();
  /// Fills the cell with its solution if it is not a given or an earlier hint and the hint
  /// spender (when one is set) agrees to pay for it.
  bool PlaceHint(int cell);

  /// How many cells now show a wrong number (whether or not they are marked).
  int GetIncorrectNumber() const;
  bool IsSolved() const;
  /// The cell shows a wrong number and the setting marks wrong numbers.
  bool IsMarkedIncorrect(int cell) const;
  /// How many cells show this number correctly.
  int CorrectCount(int number) const;
  bool IsNumberButtonShown(int number) const;

  /// Asked before a hint is placed; a hint is placed only when it answers true.
  void SetHintSpender(std::function<bool()> spender) { _hintSpender = std::move(spender); }

  /// (cell, number, correct): a number was placed outside notes mode and changed the cell.
  engine::Event<int, int, bool> OnNumberPlaced;
  /// (cell, number, added): a note was added or removed in notes mode.
  engine::Event<int, int, bool> OnNoteChanged;
  /// (cell): the erase control cleared a cell.
  engine::Event<int> OnCellErased;
  /// (cell): a hint filled a cell.
  engine::Event<int> OnHintPlaced;
  /// The last action was undone.
  engine::Event<> OnUndone;
  /// The puzzle became solved (tested after every action that changes a cell: placements, hints
  /// and undo).
  engine::Event<> OnPuzzleSolved;
  /// (cell): anything about the cell that is drawn changed (number, notes, hint, mark).
  engine::Event<int> OnCellChanged;
  /// The whole board should be drawn again (a new puzzle, a setting).
  engine::Event<> OnBoardChanged;

 private:
  std::shared_ptr<PuzzleData> Require() const;
  bool Playable(int cell) const;
  // Clears the number from the notes of the cell's peers, recording what it took.
  void RemoveFromPeerNotes(PuzzleData& puzzle, int cell, int number, UndoAction* undo);
  void Record(PuzzleData& puzzle, UndoAction action);
  void TestSolved(const std::shared_ptr<PuzzleData>& played);

  std::shared_ptr<PuzzleData> _puzzle;
  BoardSettings _settings;
  std::optional<int> _selected;
  bool _notesMode = false;
  bool _solvedRaised = false;
  std::function<bool()> _hintSpender;
};

}  // namespace sudokupuzzle
