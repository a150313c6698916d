#pragma once

namespace gomoku {

/// What the match model asks of the board on screen.
class IBoardView {
 public:
  virtual ~IBoardView() = default;
  /// Shows a stone of the given colour on (x, y).
  virtual void SetStone(int x, int y, bool isBlack) = 0;
  /// Moves the last-stone marker onto the most recent stone of the model, or hides it.
  virtual void UpdateLastStone() = 0;
};

}  // namespace gomoku
