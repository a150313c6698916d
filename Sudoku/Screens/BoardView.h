#pragma once
/// The Sudoku board on the game screen: 81 cell views kept in step with the package's board,
/// the selected cell with its row, column and box shaded, wrong numbers marked and, when the
/// player turns it on, every cell holding the selected number highlighted.
#include <functional>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Packages/SudokuPuzzle/PuzzleBoard.h"
#include "Sudoku/Screens/CellView.h"

namespace sudoku {

class BoardView : public engine::Component {
 public:
  /// The 81 cells, row by row, set by the scene description.
  std::vector<engine::Ref<CellView>> _cells;

  /// `highlightSameNumbers` answers whether the same-number highlight is on.
  void Bind(sudokupuzzle::PuzzleBoard& board, std::function<bool()> highlightSameNumbers);
  /// Selects the cell (pressed or reached with the arrow keys) and shades its peers.
  void Select(int cell);
  /// Moves the selection by rows and columns, wrapping at the edges; from the centre when
  /// nothing is selected.
  void MoveSelection(int rows, int columns);
  /// Draws every cell again from the board.
  void Refresh();

  CellView* CellAt(int cell) const;

  /// (cell): the selection changed.
  engine::Event<int> OnSelected;

 protected:
  void OnDestroy() override;

 private:
  CellLook LookOf(int cell, int selected, int selectedNumber) const;
  void Unbind();

  sudokupuzzle::PuzzleBoard* _board = nullptr;
  std::function<bool()> _highlightSameNumbers;
  engine::Event<int>::ListenerId _cellChanged = 0;
  engine::Event<>::ListenerId _boardChanged = 0;
};

}  // namespace sudoku
