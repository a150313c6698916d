#include "Packages/SudokuPuzzle/Solver.h"

#include <array>
#include <bit>
#include <cstdint>

namespace sudokupuzzle {
namespace {

constexpr std::uint16_t AllDigits = 0x3FE;  // bits 1..9

// The 27 units (rows, columns, boxes) as lists of their cells.
constexpr std::array<std::array<std::uint8_t, 9>, 27> MakeUnits() {
  std::array<std::array<std::uint8_t, 9>, 27> units{};
  for (int i = 0; i < 9; ++i) {
    for (int j = 0; j < 9; ++j) {
      units[i][j] = static_cast<std::uint8_t>(i * 9 + j);
      units[9 + i][j] = static_cast<std::uint8_t>(j * 9 + i);
      units[18 + i][j] = static_cast<std::uint8_t>((i / 3 * 3 + j / 3) * 9 + i % 3 * 3 + j % 3);
    }
  }
  return units;
}
constexpr auto Units = MakeUnits();

// The whole search state is small enough to copy at each guess, which is cheaper than keeping a
// trail of what propagation changed.
struct Board {
  std::uint16_t rows[GridSide]{};
  std::uint16_t columns[GridSide]{};
  std::uint16_t boxes[GridSide]{};
  Grid cells{};
  int filled = 0;

  std::uint16_t Candidates(int cell) const {
    return static_cast<std::uint16_t>(AllDigits & ~(rows[RowOf(cell)] | columns[ColumnOf(cell)] | boxes[BoxOf(cell)]));
  }

  // False when the digit cannot go there.
  bool Place(int cell, int digit) {
    const auto bit = static_cast<std::uint16_t>(1u << digit);
    if (cells[cell] != 0 || (Candidates(cell) & bit) == 0) return false;
    cells[cell] = static_cast<std::uint8_t>(digit);
    rows[RowOf(cell)] |= bit;
    columns[ColumnOf(cell)] |= bit;
    boxes[BoxOf(cell)] |= bit;
    ++filled;
    return true;
  }

  // Fills naked and hidden singles until none is left; false on a contradiction.
  bool Propagate() {
    bool changed = true;
    while (changed && filled < CellCount) {
      changed = false;
      for (int cell = 0; cell < CellCount; ++cell) {
        if (cells[cell] != 0) continue;
        const std::uint16_t candidates = Candidates(cell);
        if (candidates == 0) return false;
        if ((candidates & (candidates - 1)) == 0) {
          Place(cell, std::countr_zero(candidates));
          changed = true;
        }
      }
      // Hidden singles cost more to find: only once the naked ones have run out.
      if (changed) continue;
      for (const auto& unit : Units) {
        std::uint16_t once = 0, twice = 0, placed = 0;
        for (const std::uint8_t cell : unit) {
          if (cells[cell] != 0) {
            placed |= static_cast<std::uint16_t>(1u << cells[cell]);
            continue;
          }
          const std::uint16_t candidates = Candidates(cell);
          twice |= once & candidates;
          once |= candidates;
        }
        // A digit with no place left in the unit.
        if ((once | placed) != AllDigits) return false;
        std::uint16_t hidden = static_cast<std::uint16_t>(once & ~twice & ~placed);
        while (hidden != 0) {
          const int digit = std::countr_zero(hidden);
          hidden = static_cast<std::uint16_t>(hidden & (hidden - 1));
          for (const std::uint8_t cell : unit) {
            if (cells[cell] == 0 && (Candidates(cell) & (1u << digit)) != 0) {
              Place(cell, digit);
              changed = true;
              break;
            }
          }
        }
      }
    }
    return true;
  }
};

struct Search {
  int found = 0;
  int limit = 1;
  Grid first{};

  // Returns true once the limit is reached.
  bool Run(Board& board) {
    if (!board.Propagate()) return false;
    if (board.filled == CellCount) {
      if (found++ == 0) first = board.cells;
      return found >= limit;
    }
    // Guess in the most constrained cell: the fewest branches.
    int best = -1;
    int bestCount = 10;
    for (int cell = 0; cell < CellCount && bestCount > 2; ++cell) {
      if (board.cells[cell] != 0) continue;
      const int count = std::popcount(board.Candidates(cell));
      if (count < bestCount) {
        best = cell;
        bestCount = count;
      }
    }
    for (std::uint16_t remaining = board.Candidates(best); remaining != 0;
         remaining = static_cast<std::uint16_t>(remaining & (remaining - 1))) {
      Board guess = board;
      guess.Place(best, std::countr_zero(remaining));
      if (Run(guess)) return true;
    }
    return false;
  }
};

bool Load(const Grid& givens, Board& board) {
  for (int cell = 0; cell < CellCount; ++cell) {
    const int digit = givens[cell];
    if (digit > 9) return false;
    if (digit != 0 && !board.Place(cell, digit)) return false;
  }
  return true;
}

}  // namespace

int Solver::CountSolutions(const Grid& givens, int limit) {
  Board board;
  if (!Load(givens, board)) return 0;
  Search search;
  search.limit = limit < 1 ? 1 : limit;
  search.Run(board);
  return search.found;
}

std::optional<Grid> Solver::Solve(const Grid& givens) {
  Board board;
  if (!Load(givens, board)) return std::nullopt;
  Search search;
  search.Run(board);
  if (search.found == 0) return std::nullopt;
  return search.first;
}

}  // namespace sudokupuzzle
