#pragma once
/// Taking moves back. Between two people one stone goes and the turn returns to whoever placed
/// it; against the computer the person's last stone and the computer's reply go together, so the
/// person is to move again (nothing happens while the computer is to move or with fewer than two
/// stones). The last-stone marker follows.
namespace gomoku {

class BoardPresenter;
class Level;

class UndoUseCase {
 public:
  UndoUseCase(Level& level, BoardPresenter& boardPresenter) : _level(level), _boardPresenter(boardPresenter) {}

  /// One stone back, the turn passing back; false when there was none.
  bool Undo();
  /// The person's stone and the computer's reply back; false when nothing was taken.
  bool UndoVSCPU();
  /// Undo against the computer in a single-player match, else the plain undo.
  bool UndoForMode();

 private:
  /// Takes the top stone off the board view and the history; false when there is none.
  bool TakeBackTop();

  Level& _level;
  BoardPresenter& _boardPresenter;
};

}  // namespace gomoku
