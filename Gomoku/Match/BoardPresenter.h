#pragma once
/// The board presenter: what the match model shows on the board (stones, the last-stone marker,
/// the cursor) and the person's moves. A tap on a point moves the cursor there; a second tap on
/// the cursor's point places a stone for the side to move, as does the arrow pad's place button.
/// Nothing is placed while the computer is to move or once the match is decided.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Gomoku/IBoardView.h"

namespace gomoku {

class BoardView;
class ISoundPlayer;
class Level;

class BoardPresenter : public engine::Component, public IBoardView {
 public:
  engine::Ref<BoardView> _boardView;
  engine::Ref<Level> _level;

  void Construct(ISoundPlayer& sound) { _sound = &sound; }

  void SetStone(int x, int y, bool isBlack) override;
  void RemoveStone(int x, int y);
  void UpdateLastStone() override;
  void SetCursor(int x, int y);

  /// A tap on the stone button of (x, y).
  void OnStoneTapped(int x, int y);
  /// Moves the cursor by (dx, dy) (kept on the board), with the cursor sound.
  void MoveCursor(int dx, int dy);
  /// Places a stone for the side to move on the cursor's point; false when nothing was placed.
  bool PlaceAtCursor();
  /// The decided match's final position: the cursor goes (nothing is left to place), and the
  /// stones of the line of five or more that the last stone made, if it made one, are ringed.
  void ShowFinalPosition();
  /// The person may place a stone now: the match is not decided and the computer is not to move.
  bool PersonMayPlace() const;

 protected:
  void Awake() override;
  void Start() override;

 private:
  ISoundPlayer* _sound = nullptr;
};

}  // namespace gomoku
