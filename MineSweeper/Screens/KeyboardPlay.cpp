/*
 * Turns key presses into calls on the board and the game screen, with the selected cell kept in _x
 * and _y. Start puts the cursor in the middle; Update then checks the keys that leave, restart or
 * pause before those that move and touch cells, so it touches cells only during play. Moves go
 * through Move, which clamps the position, and PlaceCursor, which shifts the marker and asks the
 * board camera to reveal the cell.
 */
#include "MineSweeper/Screens/KeyboardPlay.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/StateWriter.h"
#include "Engine/Input/Input.h"
#include "MineSweeper/MinePuzzleBoard.h"
#include "MineSweeper/MineSweeperGameSettings.h"
#include "MineSweeper/Screens/BoardCamera.h"
#include "MineSweeper/Screens/GameUI.h"
#include "MineSweeper/Tile.h"

namespace minesweeper {

using engine::Input;
using engine::Key;

// Also requires the board and the game screen, which lets Update dereference both without further
// tests.
bool KeyboardPlay::On() const {
  const MineSweeperGameSettings* settings = MineSweeperGameSettings::Instance();
  return settings && settings->Options().keyboardPlay && _board && _gameUI;
}

void KeyboardPlay::Start() {
  if (_board) {
    // Integer division: a width of 9 gives column 4, and a width of 10 also gives 4, the lower of
    // the two middle ones.
    _x = (_board->BoardWidth() - 1) / 2;
    _y = (_board->BoardHeight() - 1) / 2;
  }
  if (_cursor) _cursor->SetActive(On());
  PlaceCursor();
}

void KeyboardPlay::Move(int dx, int dy) {
  if (!_board) return;
  // On a board 9 wide, column 8 plus 1 is clamped back to 8.
  _x = std::clamp(_x + dx, 0, _board->BoardWidth() - 1);
  _y = std::clamp(_y + dy, 0, _board->BoardHeight() - 1);
  PlaceCursor();
}

void KeyboardPlay::PlaceCursor() {
  if (!_board || !_cursor) return;
  const Tile* tile = _board->GetTile(_x, _y);
  if (!tile) return;
  const engine::Vector3 at = tile->GetTransform().LocalPosition();
  // Just in front of the cell, towards the camera.
  _cursor->GetTransform().SetLocalPosition({at.x, at.y, at.z - 0.02f});
  if (_boardCamera) _boardCamera->Reveal(tile->GetTransform().Position());
}

void KeyboardPlay::Update() {
  if (!On()) return;
  GameUI& game = *_gameUI;
  if (game.IsLeaving()) return;
  if (Input::GetKeyDown(Key::Escape)) {
    game.GoTop();
    return;
  }
  const GameUI::PlayState state = game.State();
  if (state == GameUI::PlayState::Won || state == GameUI::PlayState::Lost) {
    if (Input::GetKeyDown(Key::Return)) game.Restart();
    return;
  }
  if (Input::GetKeyDown(Key::P)) {
    if (state == GameUI::PlayState::Paused) {
      game.Resume();
    } else {
      game.Pause();
    }
    return;
  }
  if (state != GameUI::PlayState::Playing) return;
  if (Input::GetKeyDown(Key::Left)) Move(-1, 0);
  if (Input::GetKeyDown(Key::Right)) Move(1, 0);
  if (Input::GetKeyDown(Key::Down)) Move(0, -1);
  if (Input::GetKeyDown(Key::Up)) Move(0, 1);
  // Fetched after the arrows, so Space or F in the same frame acts on the new cell.
  Tile* tile = _board->GetTile(_x, _y);
  if (!tile) return;
  if (Input::GetKeyDown(Key::Space)) {
    _board->TouchTile(*tile, false);
  } else if (Input::GetKeyDown(Key::F)) {
    _board->TouchTile(*tile, true);
  }
}

void KeyboardPlay::WriteState(engine::StateWriter& state) const {
  if (!On()) return;
  state.Int("x", _x);
  state.Int("y", _y);
}

}  // namespace minesweeper
