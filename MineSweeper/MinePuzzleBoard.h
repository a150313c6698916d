#pragma once
/// The Minesweeper board in the game scene: lays its cells out as scene objects for the chosen
/// level, lays the mines, and runs each touch through the rules, the sounds and the event hub.
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Runtime.h"
#include "MineSweeper/CellTextures.h"
#include "MineSweeper/LevelTable.h"
#include "MineSweeper/MineField.h"
#include "MineSweeper/MineSound.h"

namespace minesweeper {

class Tile;

/// Built when the component wakes, so screens reading `MineCount` on their first frame see it.
class MinePuzzleBoard final : public engine::Component {
 public:
  /// The gap between cells.
  static constexpr float SPACE = 0.1f;

  MinePuzzleBoard() = default;
  /// A board that lays these mines instead of drawing them (tests and replays).
  explicit MinePuzzleBoard(MineField fixedField) : _fixedField(std::move(fixedField)) {}

  /// A cell piece: a textured square 1 unit wide facing the camera (-Z), with a Tile and hidden
  /// "Flag" and "Burst" children.
  static engine::PrefabBuilder DefaultTileTemplate();
  /// The cell piece to copy and the width of its collider, which is the cell size. Set before
  /// the board wakes.
  void SetTileTemplate(engine::PrefabBuilder tile, float colliderWidth);

  int BoardWidth() const { return _boardWidth; }
  int BoardHeight() const { return _boardHeight; }
  int MineCount() const { return _mineCount; }
  float TileSize() const { return _tileSize; }
  /// The cell at [row, col], or nullptr off the board or before the board is laid.
  Tile* GetTile(int row, int col) const;
  /// The rules of the current game; throws engine::InvalidOperationError before InitBoard.
  const MineField& Field() const;
  /// The cell pictures the pieces draw, made once per running game.
  const CellTextures& Pictures() const;
  /// The cell whose square (gaps excluded) holds this point of the board's own plane.
  Tile* TileAtLocalPoint(engine::Vector2 local) const;
  /// The cell under a screen point, seen through the main camera; nullptr when none is.
  Tile* TileAtScreenPoint(engine::Vector2 screen) const;

  /// The board size of the level in MineSweeperGameSettings.
  BoardInfo DefineBoardSizeByLevel() const;
  /// Lays out the cells, lays the mines and counts neighbours.
  void InitBoard();
  bool CheckMine(int row, int col) const;
  /// The number of mines among the cell's eight neighbours.
  int AdjacentCount(int row, int col) const;
  /// The flood fill from a cell.
  void Discover(int row, int col);
  /// Shows the mine picture on every mine, with flags on mines hidden.
  void UncoverMines();
  bool IsFinished() const;

  /// The touch on a cell, in the manager's flag mode, through the rules, the sounds and the event
  /// hub. With chording switched on, a touch on an opened number chords.
  void TouchTile(Tile& tile);
  /// The same touch in the given mode (the keyboard opens with Space and flags with F).
  void TouchTile(Tile& tile, bool flagMode);

  /// How long a finger rests on a cell before it flags, when long-press flagging is on.
  static constexpr float LongPressSeconds = 0.45f;
  /// A press whose finger travels more than this share of the shorter screen side is a drag (the
  /// view pans); it never opens or flags a cell.
  static constexpr float DragSlopShare = 0.02f;

  /// Raised for each sound effect the board wants played.
  engine::Event<MineSound>& SoundRequested() { return _soundRequested; }

 protected:
  void Awake() override;
  /// Turns presses and releases on the pieces into clicks; a pointer over an on-screen control
  /// never reaches a cell.
  void Update() override;

 private:
  void RefreshTiles();
  void ApplyTouch(TouchResult result, Tile& tile);

  /// A finger that went down on a cell.
  struct Press {
    engine::Ref<Tile> tile;
    engine::Vector2 start{0, 0};
    double since = 0;
    /// A long press flagged the cell: the release does nothing more.
    bool used = false;
  };

  int _boardWidth = 9;
  int _boardHeight = 9;
  int _mineCount = 0;
  engine::PrefabBuilder _tile;
  float _tileSize = 1.0f;
  std::optional<MineField> _fixedField;
  std::optional<MineField> _field;
  std::vector<engine::Ref<Tile>> _tiles;
  engine::Event<MineSound> _soundRequested;
  std::map<int, Press> _pressed;
};

}  // namespace minesweeper
