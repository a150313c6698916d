/*
 * Converts grids to and from text and checks finished ones. Text and array share one index, so
 * character 9 is the first cell of the second row.
 */
#include "Packages/SudokuPuzzle/Grid.h"

namespace sudokupuzzle {

std::optional<Grid> ParseGrid(std::string_view digits) {
  if (digits.size() != CellCount) return std::nullopt;
  Grid grid{};
  for (int i = 0; i < CellCount; ++i) {
    const char c = digits[i];
    if (c < '0' || c > '9') return std::nullopt;
    grid[i] = static_cast<std::uint8_t>(c - '0');
  }
  return grid;
}

std::string GridToString(const Grid& grid) {
  std::string text(CellCount, '0');
  for (int i = 0; i < CellCount; ++i) text[i] = static_cast<char>('0' + grid[i]);
  return text;
}

bool IsCompleteSolution(const Grid& grid) {
  std::array<std::uint16_t, GridSide> rows{}, columns{}, boxes{};
  for (int cell = 0; cell < CellCount; ++cell) {
    const int digit = grid[cell];
    if (digit < 1 || digit > 9) return false;
    const auto bit = static_cast<std::uint16_t>(1u << digit);
    // Bit n stands for digit n, so 5 is 32. Nine cells without a repeat must hold all nine digits,
    // so no count is needed.
    if ((rows[RowOf(cell)] | columns[ColumnOf(cell)] | boxes[BoxOf(cell)]) & bit) return false;
    rows[RowOf(cell)] |= bit;
    columns[ColumnOf(cell)] |= bit;
    boxes[BoxOf(cell)] |= bit;
  }
  return true;
}

}  // namespace sudokupuzzle
