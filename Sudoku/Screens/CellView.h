#pragma once
/// One cell of the Sudoku board as the player sees it: its shade (selected, in the selected
/// cell's row, column or box, holding the selected number), its number in large digits (givens
/// in navy, the player's in blue, hints in green, wrong numbers in coral) or its notes in a
/// 3 x 3 grid. Pressing it selects it. The board view decides what it shows.
#include <cstdint>

#include "Engine/Core/Event.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/PointerEvents.h"
#include "Packages/SudokuPuzzle/PuzzleData.h"

namespace sudoku {

/// How a cell is shaded, weakest to strongest.
enum class CellShade : std::int32_t { None = 0, Peer = 1, SameNumber = 2, Selected = 3 };

/// What a cell shows.
struct CellLook {
  int number = 0;
  bool given = false;
  bool hint = false;
  /// The number is wrong and the game marks wrong numbers.
  bool wrong = false;
  sudokupuzzle::NoteMask notes = 0;
  CellShade shade = CellShade::None;
  bool operator==(const CellLook&) const = default;
};

class CellView : public engine::Graphic, public engine::IPointerDownHandler {
 public:
  CellView() : engine::Graphic(engine::Color::White()) {}

  /// Row and column, 0-based, set by the scene description.
  int _row = 0;
  int _column = 0;
  int Cell() const { return _row * 9 + _column; }

  const CellLook& Look() const { return _look; }
  /// A number that appears pops in.
  void SetLook(const CellLook& look);

  /// (cell): the player pressed the cell.
  engine::Event<int> OnPressed;

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void Draw(engine::UiPainter& painter, const engine::UiPlacement& placement, float alpha) override;
  /// {"row", "column", "number" (0 when empty), "given", "wrong", "notes": [digits]}
  void WriteState(engine::StateWriter& state) const override;

 protected:
  void Update() override;

 private:
  CellLook _look;
  float _pop = 0;  // 1 when a number has just appeared, easing to 0
};

}  // namespace sudoku
