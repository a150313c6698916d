#pragma once
/// The rules of one Minesweeper game, with no engine: the grid, mine laying, neighbour counts,
/// touches in normal and flag mode, the flood fill, and the win or loss.
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "MineSweeper/CellPicture.h"
#include "MineSweeper/LevelTable.h"
#include "MineSweeper/MineRandom.h"

namespace minesweeper {

/// A place on the board: row is the first index (0 to width - 1), col the second.
struct CellPos {
  int row = 0;
  int col = 0;
  constexpr bool operator==(const CellPos&) const = default;
};

/// The state of one cell.
struct MineCell {
  bool isMine = false;
  int adjacentMine = 0;
  bool isVisited = false;
  bool isFlagged = false;
};

/// What a cell shows: its picture, and whether the flag marker is visible.
struct CellLook {
  CellPicture picture = CellPicture::Covered;
  bool flagShown = false;
  constexpr bool operator==(const CellLook&) const = default;
};

/// Where a game stands.
enum class MineGameState { Playing = 0, Won = 1, Lost = 2 };

/// What one touch did, so the caller knows which sound to play and what to announce.
enum class TouchResult {
  Ignored = 0,      // game over, a flagged cell in normal mode, or an opened cell in flag mode
  FlagToggled = 1,  // flag mode on a covered cell
  Opened = 2,       // a safe cell was touched (and the fill ran) without ending the game
  Won = 3,          // as Opened, and now every safe cell is opened
  Lost = 4,         // a mine was touched
};

/// One game's board.
class MineField {
 public:
  /// The chance that each cell holds a mine when the board is laid.
  static constexpr float MineChance = 0.15f;

  /// Lays mines at random: row by row, each cell becomes a mine when its draw is below MineChance;
  /// when no cell did, one cell picked by a row draw and then a column draw becomes the only mine.
  MineField(BoardInfo size, IMineRandom& random);
  /// A board with exactly these mines, for tests and replays; duplicates count once.
  MineField(BoardInfo size, std::span<const CellPos> mines);
  /// A board drawn as text rows, '*' for a mine and '.' for a safe cell; the first string is row 0
  /// and its characters are columns 0, 1, ...
  static MineField FromRows(std::initializer_list<std::string_view> rows);

  int Width() const { return _size.width; }
  int Height() const { return _size.height; }
  BoardInfo Size() const { return _size; }
  int MineCount() const { return _mineCount; }
  MineGameState State() const { return _state; }
  bool IsGameOver() const { return _state != MineGameState::Playing; }

  bool IsOnBoard(int row, int col) const;
  /// True when the cell is on the board and holds a mine.
  bool CheckMine(int row, int col) const;
  /// The cell's state; throws std::out_of_range off the board.
  const MineCell& Cell(int row, int col) const;
  /// The cell's look; after a loss every mine shows the mine picture with its flag hidden.
  CellLook Look(int row, int col) const;
  /// True when no cell is both unopened and free of mines; flags play no part.
  bool IsFinished() const;

  /// A touch released on a cell; throws std::out_of_range off the board.
  TouchResult Touch(int row, int col, bool flagMode);
  /// The flood fill from a cell: opens it (a flagged cell is marked opened and keeps its flag) and,
  /// when it has no neighbouring mine, spreads to its four orthogonal neighbours.
  void Discover(int row, int col);
  /// Chording on an opened number whose flags are all placed (as many flagged neighbours as its
  /// number): opens every other covered neighbour as a touch would, flood fill included. A wrong
  /// flag leaves a mine among them, and opening it loses. Anything else is Ignored: a covered or
  /// flagged cell, a 0, a number with too few or too many flags, or nothing left to open.
  TouchResult Chord(int row, int col);
  /// Flags among the cell's eight neighbours.
  int FlagsAround(int row, int col) const;

 private:
  MineCell& At(int row, int col);
  void PlaceMine(int row, int col);
  void CountNeighbours();

  BoardInfo _size;
  std::vector<MineCell> _cells;
  int _mineCount = 0;
  MineGameState _state = MineGameState::Playing;
};

}  // namespace minesweeper
