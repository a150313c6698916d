#pragma once
/// Minesweeper from a keyboard, once the player has switched it on at the top screen: the arrows
/// move a cursor over the cells, Space opens the cell under it (or chords, when chording is on),
/// F puts or takes away its flag, P pauses and resumes, Escape goes to the top screen and, on an
/// end panel, Return starts again. The cursor shows only while keyboard play is on.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace engine {
class GameObject;
}

namespace minesweeper {

class BoardCamera;
class GameUI;
class MinePuzzleBoard;

class KeyboardPlay final : public engine::Component {
 public:
  // Set by the scene description.
  engine::Ref<GameUI> _gameUI;
  engine::Ref<MinePuzzleBoard> _board;
  engine::Ref<BoardCamera> _boardCamera;
  /// The cursor piece, a child of the board moved onto the selected cell.
  engine::Ref<engine::GameObject> _cursor;

  int CursorX() const { return _x; }
  int CursorY() const { return _y; }
  /// Moves the cursor by whole cells, stopping at the board's edges.
  void Move(int dx, int dy);

  /// {"x", "y"} of the cursor while keyboard play is on.
  void WriteState(engine::StateWriter& state) const override;

 protected:
  void Start() override;
  void Update() override;

 private:
  bool On() const;
  void PlaceCursor();

  int _x = 0;
  int _y = 0;
};

}  // namespace minesweeper
