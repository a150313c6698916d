#pragma once
/// The record of one puzzle being played: its givens and solution, what the player has placed
/// (numbers, notes, hints), the undo history and the time spent. Built from its saved JSON and
/// saved back to the same shape; the board changes it as the player plays.
#include <array>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "Packages/SudokuPuzzle/Grid.h"
#include "Packages/SudokuPuzzle/PuzzleFile.h"

namespace sudokupuzzle {

/// Notes of a cell: bit n set means the note n (1..9) is shown.
using NoteMask = std::uint16_t;
inline constexpr NoteMask AllNotes = 0x3FE;

/// A cell as it was before an action changed it.
struct CellState {
  int cell = 0;
  std::uint8_t number = 0;
  NoteMask notes = 0;
  bool operator==(const CellState&) const = default;
};

/// One player action (a number, a note, an erase): the earlier state of every cell it changed,
/// the notes it took from other cells included, so that undo puts all of them back.
struct UndoAction {
  std::vector<CellState> before;
  bool operator==(const UndoAction&) const = default;
};

/// A time as it can be saved: NaN, infinities and negative times become 0.
double SavedTime(double seconds);

class PuzzleData {
 public:
  PuzzleData() = default;
  PuzzleData(std::string groupId, const PuzzleEntry& entry);
  /// Throws std::invalid_argument when the record is not of the shape Save() writes or breaks
  /// its rules (a solution that is not a grid, a number placed over a given, a hint that is not
  /// the solution, ...). Keys that hold only play state may be missing.
  explicit PuzzleData(const nlohmann::json& record);

  nlohmann::json Save() const;

  int NumberAt(int cell) const { return givens[cell] != 0 ? givens[cell] : placedNumbers[cell]; }
  bool IsGiven(int cell) const { return givens[cell] != 0; }
  bool IsHint(int cell) const { return placedHints[cell]; }
  /// Givens and hints cannot be changed by the player.
  bool IsFixed(int cell) const { return IsGiven(cell) || IsHint(cell); }
  bool IsCorrect(int cell) const { return NumberAt(cell) == solution[cell]; }
  bool IsSolved() const;

  bool operator==(const PuzzleData&) const = default;

  std::string groupId;
  Grid givens{};
  Grid solution{};
  /// Numbers placed by the player or by a hint; 0 where none is (always 0 on a given).
  Grid placedNumbers{};
  std::array<NoteMask, CellCount> notes{};
  std::array<bool, CellCount> placedHints{};
  std::vector<UndoAction> undoHistory;
  /// Seconds played.
  double elapsedTime = 0;
};

}  // namespace sudokupuzzle
