#pragma once
/// Turns the pointer into squares: the square under the pointer is marked as pointed each frame,
/// and a press and release on the same square (not on a control above the board) is a touch of
/// that square. The board lies flat on this object's position, squares of `cellSize`, cell
/// (0, 0) at the -x, -z corner.
#include <optional>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Reversi/Position.h"

namespace reversi {

class ReversiGameManager;

class BoardPointer : public engine::Component {
 public:
  /// The cell under a screen point (pixels from the bottom-left), or none.
  std::optional<Position> CellAt(engine::Vector2 screen) const;
  /// The centre of cell (x, z) on the board's top, in world space.
  engine::Vector3 CellCentre(int x, int z) const;

  engine::Ref<ReversiGameManager> _gameManager;
  float cellSize = 1.0f;  // NOLINT(readability-identifier-naming)

 protected:
  void Update() override;

 private:
  /// The cell under `screen` unless a control covers it there.
  std::optional<Position> BoardCellAt(engine::Vector2 screen) const;
  void Point(std::optional<Position> cell);

  std::optional<Position> _pointed;
  std::optional<Position> _pressed;
};

}  // namespace reversi
