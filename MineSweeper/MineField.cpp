/*
 * Plays one Minesweeper game on a flat array of cells. The constructors place the mines and then
 * store each cell's neighbour count, which the later rules rely on. Touch and Chord change the
 * board, open safe cells through Discover and move the state from Playing to Won or Lost, after
 * which both ignore further input. Look turns a cell and the game state into what should be drawn.
 */
#include "MineSweeper/MineField.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace minesweeper {

namespace {

// Called while `_size` is initialised, which precedes `_cells`, so a zero or negative dimension
// throws before it can size the vector.
BoardInfo CheckedSize(BoardInfo size) {
  if (size.width < 1 || size.height < 1) {
    throw std::invalid_argument("A Minesweeper board needs at least one row and one column, got " +
                                std::to_string(size.width) + " x " + std::to_string(size.height));
  }
  return size;
}

std::string CellText(int row, int col) {
  return "(" + std::to_string(row) + ", " + std::to_string(col) + ")";
}

}  // namespace

MineField::MineField(BoardInfo size, IMineRandom& random)
    : _size(CheckedSize(size)), _cells(static_cast<std::size_t>(size.width * size.height)) {
  for (int i = 0; i < _size.width; ++i) {
    for (int j = 0; j < _size.height; ++j) {
      if (random.Value() < MineChance) {
        PlaceMine(i, j);
      }
    }
  }
  // Guarantees at least one mine, even when no draw fell below the chance.
  if (_mineCount == 0) {
    const int row = random.Range(0, _size.width);
    const int col = random.Range(0, _size.height);
    PlaceMine(row, col);
  }
  // Must follow the last PlaceMine, since the counts are stored once and not updated afterwards.
  CountNeighbours();
}

MineField::MineField(BoardInfo size, std::span<const CellPos> mines)
    : _size(CheckedSize(size)), _cells(static_cast<std::size_t>(size.width * size.height)) {
  for (const CellPos& mine : mines) {
    if (!IsOnBoard(mine.row, mine.col)) {
      throw std::out_of_range("Mine " + CellText(mine.row, mine.col) + " is off the board");
    }
    PlaceMine(mine.row, mine.col);
  }
  CountNeighbours();
}

// The first row sets the column count that the others must match. An empty list gives a 0 by 0
// board, which the constructor rejects.
MineField MineField::FromRows(std::initializer_list<std::string_view> rows) {
  const int width = static_cast<int>(rows.size());
  const int height = width == 0 ? 0 : static_cast<int>(rows.begin()->size());
  std::vector<CellPos> mines;
  int i = 0;
  for (std::string_view row : rows) {
    if (static_cast<int>(row.size()) != height) {
      throw std::invalid_argument("Every board row needs the same number of columns");
    }
    for (int j = 0; j < height; ++j) {
      const char c = row[static_cast<std::size_t>(j)];
      if (c == '*') {
        mines.push_back({i, j});
      } else if (c != '.') {
        throw std::invalid_argument(std::string("Unknown board character '") + c + "'");
      }
    }
    ++i;
  }
  return MineField({width, height}, mines);
}

bool MineField::IsOnBoard(int row, int col) const {
  return row >= 0 && row < _size.width && col >= 0 && col < _size.height;
}

bool MineField::CheckMine(int row, int col) const {
  // The bounds test comes first because Cell throws off the board; CountNeighbours relies on this
  // to probe past the edges.
  return IsOnBoard(row, col) && Cell(row, col).isMine;
}

const MineCell& MineField::Cell(int row, int col) const {
  if (!IsOnBoard(row, col)) {
    throw std::out_of_range("Cell " + CellText(row, col) + " is off the board");
  }
  // Rows lie one after another, each `height` cells long: on a 5 by 6 board, (2, 3) is index 2 * 6
  // + 3 = 15.
  return _cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(_size.height) + static_cast<std::size_t>(col)];
}

MineCell& MineField::At(int row, int col) {
  return const_cast<MineCell&>(std::as_const(*this).Cell(row, col));
}

CellLook MineField::Look(int row, int col) const {
  const MineCell& cell = Cell(row, col);
  if (_state == MineGameState::Lost && cell.isMine) {
    return {CellPicture::Mine, false};
  }
  // A flagged cell that the fill has opened fails this test and goes on looking covered, with its
  // flag.
  if (cell.isVisited && !cell.isFlagged) {
    return {NumberPicture(cell.adjacentMine), false};
  }
  return {CellPicture::Covered, cell.isFlagged};
}

bool MineField::IsFinished() const {
  for (const MineCell& cell : _cells) {
    if (!cell.isVisited && !cell.isMine) {
      return false;
    }
  }
  return true;
}

TouchResult MineField::Touch(int row, int col, bool flagMode) {
  // Fetched before the game-over check, so a position off the board throws even when the game has
  // ended.
  MineCell& cell = At(row, col);
  if (IsGameOver()) {
    return TouchResult::Ignored;
  }
  if (flagMode) {
    if (cell.isVisited) {
      return TouchResult::Ignored;
    }
    cell.isFlagged = !cell.isFlagged;
    return TouchResult::FlagToggled;
  }
  if (cell.isFlagged) {
    return TouchResult::Ignored;
  }
  if (cell.isMine) {
    _state = MineGameState::Lost;
    return TouchResult::Lost;
  }
  // Discover does not test for mines, so the mine check above has to come first.
  Discover(row, col);
  if (IsFinished()) {
    _state = MineGameState::Won;
    return TouchResult::Won;
  }
  return TouchResult::Opened;
}

TouchResult MineField::Chord(int row, int col) {
  const MineCell& cell = At(row, col);
  // A 0 needs its own test: with no flags around it, the flag count would match.
  if (IsGameOver() || !cell.isVisited || cell.isFlagged || cell.adjacentMine == 0 ||
      FlagsAround(row, col) != cell.adjacentMine) {
    return TouchResult::Ignored;
  }
  bool opened = false;
  bool mineOpened = false;
  for (int di = -1; di <= 1; ++di) {
    for (int dj = -1; dj <= 1; ++dj) {
      const int i = row + di;
      const int j = col + dj;
      if ((di == 0 && dj == 0) || !IsOnBoard(i, j)) {
        continue;
      }
      // Read afresh on each pass, because a Discover earlier in this loop may already have opened
      // this neighbour.
      const MineCell& neighbour = Cell(i, j);
      if (neighbour.isVisited || neighbour.isFlagged) {
        continue;
      }
      opened = true;
      if (neighbour.isMine) {
        // Only noted here, so the remaining safe neighbours are still opened before the loss is
        // declared.
        mineOpened = true;
      } else {
        Discover(i, j);
      }
    }
  }
  if (mineOpened) {
    _state = MineGameState::Lost;
    return TouchResult::Lost;
  }
  if (!opened) {
    return TouchResult::Ignored;
  }
  if (IsFinished()) {
    _state = MineGameState::Won;
    return TouchResult::Won;
  }
  return TouchResult::Opened;
}

int MineField::FlagsAround(int row, int col) const {
  int flags = 0;
  for (int di = -1; di <= 1; ++di) {
    for (int dj = -1; dj <= 1; ++dj) {
      if ((di != 0 || dj != 0) && IsOnBoard(row + di, col + dj) && Cell(row + di, col + dj).isFlagged) {
        ++flags;
      }
    }
  }
  return flags;
}

// Expects a safe starting cell. The fill spreads only from cells with a count of 0, whose
// neighbours hold no mine, so it cannot run onto one.
void MineField::Discover(int row, int col) {
  // An explicit stack in place of recursion keeps boards of any size off the call stack; pushing
  // the neighbours in reverse visits them up, down, left, right, as the recursive fill would.
  std::vector<CellPos> pending{{row, col}};
  while (!pending.empty()) {
    const CellPos at = pending.back();
    pending.pop_back();
    if (!IsOnBoard(at.row, at.col)) {
      continue;
    }
    MineCell& cell = At(at.row, at.col);
    // A cell can be pushed by several neighbours; skipping opened ones ends the loop.
    if (cell.isVisited) {
      continue;
    }
    cell.isVisited = true;
    // A numbered cell is opened but stops the spread, forming the border of the open area.
    if (cell.adjacentMine > 0) {
      continue;
    }
    pending.push_back({at.row, at.col + 1});
    pending.push_back({at.row, at.col - 1});
    pending.push_back({at.row + 1, at.col});
    pending.push_back({at.row - 1, at.col});
  }
}

void MineField::PlaceMine(int row, int col) {
  MineCell& cell = At(row, col);
  // A repeated position leaves the count alone, so `_mineCount` equals the number of cells holding
  // a mine.
  if (!cell.isMine) {
    cell.isMine = true;
    ++_mineCount;
  }
}

void MineField::CountNeighbours() {
  for (int i = 0; i < _size.width; ++i) {
    for (int j = 0; j < _size.height; ++j) {
      int count = 0;
      for (int di = -1; di <= 1; ++di) {
        for (int dj = -1; dj <= 1; ++dj) {
          // The centre is left out, so a mine does not count itself. A corner has three neighbours
          // on a board of at least 2 by 2; the other five positions are off the board and add
          // nothing.
          if ((di != 0 || dj != 0) && CheckMine(i + di, j + dj)) {
            ++count;
          }
        }
      }
      At(i, j).adjacentMine = count;
    }
  }
}

}  // namespace minesweeper
