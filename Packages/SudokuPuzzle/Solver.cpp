#include "Packages/SudokuPuzzle/Solver.h"

#include <bit>
#include <cstdint>

namespace sudokupuzzle {
namespace {

constexpr std::uint16_t AllDigits = 0x3FE;  // bits 1..9

struct Search {
  Grid cells{};
  std::uint16_t rows[GridSide]{};
  std::uint16_t columns[GridSide]{};
  std::uint16_t boxes[GridSide]{};
  // The empty cells; the search swaps the chosen cell to the front of the unfilled part so that
  // each level only scans what is still open.
  std::uint8_t empty[CellCount]{};
  int emptyCount = 0;
  int found = 0;
  int limit = 1;
  Grid first{};

  bool Load(const Grid& givens) {
    for (int cell = 0; cell < CellCount; ++cell) {
      const int digit = givens[cell];
      if (digit > 9) return false;
      cells[cell] = static_cast<std::uint8_t>(digit);
      if (digit == 0) {
        empty[emptyCount++] = static_cast<std::uint8_t>(cell);
        continue;
      }
      const auto bit = static_cast<std::uint16_t>(1u << digit);
      if ((rows[RowOf(cell)] | columns[ColumnOf(cell)] | boxes[BoxOf(cell)]) & bit) return false;
      Set(cell, bit);
    }
    return true;
  }

  void Set(int cell, std::uint16_t bit) {
    rows[RowOf(cell)] |= bit;
    columns[ColumnOf(cell)] |= bit;
    boxes[BoxOf(cell)] |= bit;
  }

  void Clear(int cell, std::uint16_t bit) {
    rows[RowOf(cell)] &= static_cast<std::uint16_t>(~bit);
    columns[ColumnOf(cell)] &= static_cast<std::uint16_t>(~bit);
    boxes[BoxOf(cell)] &= static_cast<std::uint16_t>(~bit);
  }

  std::uint16_t Candidates(int cell) const {
    return static_cast<std::uint16_t>(
        AllDigits & ~(rows[RowOf(cell)] | columns[ColumnOf(cell)] | boxes[BoxOf(cell)]));
  }

  // Depth is the number of empty cells already filled; returns true once the limit is reached.
  bool Run(int depth) {
    if (depth == emptyCount) {
      if (found++ == 0) first = cells;
      return found >= limit;
    }
    // Most constrained cell first: it keeps the tree narrow and finds dead ends at once.
    int best = depth;
    int bestCount = 10;
    std::uint16_t bestCandidates = 0;
    for (int i = depth; i < emptyCount; ++i) {
      const std::uint16_t candidates = Candidates(empty[i]);
      const int count = std::popcount(candidates);
      if (count < bestCount) {
        best = i;
        bestCount = count;
        bestCandidates = candidates;
        if (count <= 1) break;
      }
    }
    if (bestCount == 0) return false;
    std::swap(empty[depth], empty[best]);
    const int cell = empty[depth];
    for (std::uint16_t remaining = bestCandidates; remaining != 0;
         remaining = static_cast<std::uint16_t>(remaining & (remaining - 1))) {
      const auto bit = static_cast<std::uint16_t>(remaining & -remaining);
      cells[cell] = static_cast<std::uint8_t>(std::countr_zero(bit));
      Set(cell, bit);
      const bool done = Run(depth + 1);
      Clear(cell, bit);
      if (done) {
        cells[cell] = 0;
        std::swap(empty[depth], empty[best]);
        return true;
      }
    }
    cells[cell] = 0;
    std::swap(empty[depth], empty[best]);
    return false;
  }
};

}  // namespace

int Solver::CountSolutions(const Grid& givens, int limit) {
  Search search;
  search.limit = limit < 1 ? 1 : limit;
  if (!search.Load(givens)) return 0;
  search.Run(0);
  return search.found;
}

std::optional<Grid> Solver::Solve(const Grid& givens) {
  Search search;
  search.limit = 1;
  if (!search.Load(givens)) return std::nullopt;
  search.Run(0);
  if (search.found == 0) return std::nullopt;
  return search.first;
}

}  // namespace sudokupuzzle
