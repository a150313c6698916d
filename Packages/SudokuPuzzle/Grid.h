#pragma once
/// The 9 x 9 grid of digits shared by the solver, the puzzle files and the puzzle record:
/// cells in row-major order, 0 for an empty cell.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sudokupuzzle {

inline constexpr int GridSide = 9;
inline constexpr int CellCount = 81;

using Grid = std::array<std::uint8_t, CellCount>;

constexpr int RowOf(int cell) {
  return cell / GridSide;
}
constexpr int ColumnOf(int cell) {
  return cell % GridSide;
}
constexpr int BoxOf(int cell) {
  return (RowOf(cell) / 3) * 3 + ColumnOf(cell) / 3;
}

/// True when the two cells share a row, a column or a box (a cell is not its own peer).
constexpr bool ArePeers(int a, int b) {
  return a != b && (RowOf(a) == RowOf(b) || ColumnOf(a) == ColumnOf(b) || BoxOf(a) == BoxOf(b));
}

/// 81 characters '0'..'9'; anything else (length included) gives none.
std::optional<Grid> ParseGrid(std::string_view digits);
std::string GridToString(const Grid& grid);

/// Every cell 1..9 and every row, column and box holds each digit once.
bool IsCompleteSolution(const Grid& grid);

}  // namespace sudokupuzzle
