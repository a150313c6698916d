#pragma once

namespace gomoku {

/// What the match model asks of the panel that shows whose turn it is.
class ITurnIndicator {
 public:
  virtual ~ITurnIndicator() = default;
  /// Highlights the side now to move.
  virtual void SwitchTurn(bool isBlack) = 0;
};

}  // namespace gomoku
