/*
 * Shows a puzzle board in its cells and turns presses and moves into a selection. Bind subscribes
 * to the board's events, which lead to Refresh, and Refresh works out each cell's look through
 * LookOf. The selection is kept in the board, not here. Until Bind has run, selecting and
 * refreshing do nothing.
 */
#include "Sudoku/Screens/BoardView.h"

#include "Packages/SudokuPuzzle/Grid.h"

namespace sudoku {

using sudokupuzzle::CellCount;

void BoardView::Bind(sudokupuzzle::PuzzleBoard& board, std::function<bool()> highlightSameNumbers) {
  // Must run before _board is replaced, since the stored handles belong to the old board, which
  // must still exist at this point.
  Unbind();
  _board = &board;
  _highlightSameNumbers = std::move(highlightSameNumbers);
  _cellChanged = board.OnCellChanged.Add([this](int) { Refresh(); });
  _boardChanged = board.OnBoardChanged.Add([this] { Refresh(); });
  for (auto& cell : _cells) {
    if (cell) cell->OnPressed.Add([this](int index) { Select(index); });
  }
  Refresh();
}

void BoardView::Unbind() {
  if (_board == nullptr) return;
  _board->OnCellChanged.Remove(_cellChanged);
  _board->OnBoardChanged.Remove(_boardChanged);
  _board = nullptr;
}

void BoardView::OnDestroy() {
  Unbind();
}

void BoardView::Select(int cell) {
  if (_board == nullptr || !_board->Puzzle()) return;
  _board->SelectCell(cell);
  Refresh();
  OnSelected.Raise(cell);
}

void BoardView::MoveSelection(int rows, int columns) {
  if (_board == nullptr) return;
  // With nothing selected, the first move only selects the center cell, index 40.
  const int from = _board->SelectedCell().value_or(4 * 9 + 4);
  if (!_board->SelectedCell()) {
    Select(from);
    return;
  }
  // C++ keeps the sign of a remainder, so the + 9 is needed to wrap: going up from row 0, -1 % 9
  // is -1, which becomes 8.
  const int row = ((from / 9 + rows) % 9 + 9) % 9;
  const int column = ((from % 9 + columns) % 9 + 9) % 9;
  Select(row * 9 + column);
}

CellView* BoardView::CellAt(int cell) const {
  if (cell < 0 || cell >= static_cast<int>(_cells.size())) return nullptr;
  return _cells[static_cast<std::size_t>(cell)].Get();
}

void BoardView::Refresh() {
  if (_board == nullptr) return;
  const int selected = _board->SelectedCell().value_or(-1);
  // Stays 0 when highlighting is off or the selected cell is empty; LookOf then skips the
  // same-number shade.
  int selectedNumber = 0;
  if (selected >= 0 && _board->Puzzle() && _highlightSameNumbers && _highlightSameNumbers()) {
    selectedNumber = _board->Puzzle()->NumberAt(selected);
  }
  for (int cell = 0; cell < CellCount && cell < static_cast<int>(_cells.size()); ++cell) {
    if (CellView* view = _cells[static_cast<std::size_t>(cell)].Get())
      view->SetLook(LookOf(cell, selected, selectedNumber));
  }
}

CellLook BoardView::LookOf(int cell, int selected, int selectedNumber) const {
  CellLook look;
  const auto& puzzle = _board->Puzzle();
  if (!puzzle) return look;
  look.number = puzzle->NumberAt(cell);
  look.given = puzzle->IsGiven(cell);
  look.hint = puzzle->IsHint(cell);
  look.wrong = _board->IsMarkedIncorrect(cell);
  look.notes = look.number == 0 ? puzzle->notes[static_cast<std::size_t>(cell)] : 0;
  // The first match wins: a peer that holds the selected number is shown as SameNumber, not as
  // Peer.
  if (cell == selected) {
    look.shade = CellShade::Selected;
  } else if (selectedNumber != 0 && look.number == selectedNumber) {
    look.shade = CellShade::SameNumber;
  } else if (selected >= 0 && sudokupuzzle::ArePeers(cell, selected)) {
    look.shade = CellShade::Peer;
  }
  return look;
}

}  // namespace sudoku
