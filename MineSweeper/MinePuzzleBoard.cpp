/*
 * Builds the board as a grid of Tile pieces and carries touches from the screen to the rules and
 * back. InitBoard, run on waking, takes a MineField and makes one piece per cell. Each frame
 * Update follows the fingers and either flags a cell on a long press or passes a tap to its Tile
 * as a click. TouchTile puts a touch to the MineField, and ApplyTouch turns the answer into
 * sounds, redraws and notifications. The field holds the game's truth and the tiles show it, so a
 * change to the field has to be followed by a refresh.
 */
#include "MineSweeper/MinePuzzleBoard.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/UI/EventSystem.h"
#include "MineSweeper/EngineMineRandom.h"
#include "MineSweeper/MineSweeperGameManager.h"
#include "MineSweeper/MineSweeperGameSettings.h"
#include "MineSweeper/Tile.h"

namespace minesweeper {

namespace {

// What every board of one running game shares: the cell pictures and the square they are drawn on.
class BoardArt final : public engine::RuntimeService {
 public:
  // Made on first request and then kept by the service, so later boards reuse the same pictures.
  const CellTextures& Pictures() {
    if (!_pictures) _pictures = CellTextures::Create();
    return *_pictures;
  }
  const engine::MeshPtr& Square() {
    if (!_square) {
      // Facing -Z, towards a camera looking along +Z; texture rows run from the top (v = 0).
      _square = std::make_shared<engine::Mesh>("MineSweeperCell");
      const float h = 0.5f;
      const engine::Color white = engine::Color::White();
      // The two triangles share the diagonal from top left to bottom right. The top edge (y = h)
      // takes v = 0, which keeps the pictures upright.
      _square->AddTriangle({-h, h, 0}, {h, h, 0}, {h, -h, 0}, white, {0, 0}, {1, 0}, {1, 1});
      _square->AddTriangle({-h, h, 0}, {h, -h, 0}, {-h, -h, 0}, white, {0, 0}, {1, 1}, {0, 1});
    }
    return _square;
  }

 private:
  std::shared_ptr<const CellTextures> _pictures;
  engine::MeshPtr _square;
};

}  // namespace

engine::PrefabBuilder MinePuzzleBoard::DefaultTileTemplate() {
  return [](engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create("Tile", parent);
    // The pieces share one mesh, but each builder call makes its own material.
    root->AddComponent<engine::MeshFilter>(engine::Runtime::Current().GetService<BoardArt>().Square());
    // Just under full opacity, so the renderer blends the rounded corners into the background.
    auto material = std::make_shared<engine::Material>("Unlit", engine::Color{1, 1, 1, 0.998f});
    root->AddComponent<engine::MeshRenderer>(std::move(material));
    engine::GameObject::Create(Tile::FlagChildName, &root->GetTransform())->SetActive(false);
    engine::GameObject::Create(Tile::BurstChildName, &root->GetTransform())->SetActive(false);
    root->AddComponent<Tile>();
    return root;
  };
}

void MinePuzzleBoard::SetTileTemplate(engine::PrefabBuilder tile, float colliderWidth) {
  // Written as a negated comparison so that a NaN width is refused along with zero and negative
  // ones.
  if (!tile || !(colliderWidth > 0)) {
    throw std::invalid_argument("A Minesweeper cell template needs a builder and a positive width");
  }
  _tile = std::move(tile);
  _tileSize = colliderWidth;
}

Tile* MinePuzzleBoard::GetTile(int row, int col) const {
  // Rows run along x and are bounded by the board width; columns run along y and are bounded by
  // the height. The index matches the order in which InitBoard adds tiles: with 9 columns, row 2,
  // column 3 is entry 2 * 9 + 3 = 21.
  if (row < 0 || row >= _boardWidth || col < 0 || col >= _boardHeight || _tiles.empty()) return nullptr;
  return _tiles[static_cast<std::size_t>(row) * static_cast<std::size_t>(_boardHeight) + static_cast<std::size_t>(col)]
      .Get();
}

const MineField& MinePuzzleBoard::Field() const {
  if (!_field) throw engine::InvalidOperationError("The Minesweeper board has not been laid yet");
  return *_field;
}

const CellTextures& MinePuzzleBoard::Pictures() const {
  return engine::Runtime::Current().GetService<BoardArt>().Pictures();
}

Tile* MinePuzzleBoard::TileAtLocalPoint(engine::Vector2 local) const {
  // Undoes the layout of InitBoard, so step and centres must be worked out the same way in both.
  // With cell size 1 the step is 1.1, and on a board 9 wide the centre row is 4: x = 2.3 gives
  // 2.09 + 4, rounded to row 6.
  const float step = _tileSize + SPACE;
  const float rowCentre = static_cast<float>(_boardWidth - 1) / 2.0f;
  const float colCentre = static_cast<float>(_boardHeight - 1) / 2.0f;
  const float row = std::round(local.x / step + rowCentre);
  const float col = std::round(local.y / step + colCentre);
  // Written so that a NaN from a degenerate view is refused too, before any conversion to int.
  if (!(row >= 0 && row < static_cast<float>(_boardWidth) && col >= 0 && col < static_cast<float>(_boardHeight))) {
    return nullptr;
  }
  // Rounding finds the nearest cell even from inside a gap, so the distance to its centre decides.
  // Row 6 above is centred on x = 2.2: 2.3 is 0.1 away and hits, while 2.74 also rounds to row 6
  // but is 0.54 away, beyond the half width of 0.5.
  const float half = _tileSize / 2.0f;
  if (std::abs(local.x - (row - rowCentre) * step) > half || std::abs(local.y - (col - colCentre) * step) > half) {
    return nullptr;
  }
  return GetTile(static_cast<int>(row), static_cast<int>(col));
}

Tile* MinePuzzleBoard::TileAtScreenPoint(engine::Vector2 screen) const {
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera) return nullptr;
  const engine::Ray ray = camera->ScreenPointToRay(screen);
  const engine::Vector3 normal = GetTransform().Forward();
  const float facing = glm::dot(ray.direction, normal);
  // A ray almost parallel to the board would make the division below blow up. A negative distance,
  // refused after it, means the board's plane lies behind the ray's origin.
  if (std::abs(facing) < 1e-6f) return nullptr;
  const float distance = glm::dot(GetTransform().Position() - ray.origin, normal) / facing;
  if (distance < 0) return nullptr;
  // Going through the board's own space keeps the hit right when the board is moved, turned or
  // scaled.
  const engine::Vector3 local = GetTransform().InverseTransformPoint(ray.GetPoint(distance));
  return TileAtLocalPoint({local.x, local.y});
}

void MinePuzzleBoard::Update() {
  engine::EventSystem* events = engine::EventSystem::Current();
  const auto overControl = [events](engine::Vector2 at) { return events && events->Raycast(at); };
  const engine::Runtime& runtime = engine::Runtime::Current();
  // Taken from the shorter side, so turning the screen does not change it: 1080 by 1920 allows
  // 21.6 pixels.
  const float slop = DragSlopShare * static_cast<float>(std::min(runtime.ScreenWidth(), runtime.ScreenHeight()));
  const MineSweeperGameSettings* settings = MineSweeperGameSettings::Instance();
  const bool longPress = settings && settings->Options().longPressFlag;
  const double now = engine::Time::ElapsedTime();
  for (int i = 0; i < engine::Input::TouchCount(); ++i) {
    const engine::Touch touch = engine::Input::GetTouch(i);
    if (touch.phase == engine::TouchPhase::Began) {
      Tile* tile = overControl(touch.position) ? nullptr : TileAtScreenPoint(touch.position);
      if (tile) {
        _pressed[touch.fingerId] = Press{tile, touch.position, now, false};
      } else {
        // Forgets any earlier press under this finger id, so a touch that starts off the cells
        // cannot finish an old one.
        _pressed.erase(touch.fingerId);
      }
      continue;
    }
    const auto pressed = _pressed.find(touch.fingerId);
    if (pressed == _pressed.end()) continue;
    Press& press = pressed->second;
    // A finger that travels is dragging the view, not touching a cell.
    if (glm::length(touch.position - press.start) > slop) {
      _pressed.erase(pressed);
      continue;
    }
    if (touch.phase == engine::TouchPhase::Moved || touch.phase == engine::TouchPhase::Stationary) {
      Tile* tile = press.tile.Get();
      // Opened cells are left out, so holding one does not use up the press and its release still
      // clicks. Marking the press as used first limits it to one flag, however long the finger
      // stays.
      if (longPress && !press.used && tile && !tile->IsVisited() && now - press.since >= LongPressSeconds) {
        press.used = true;
        TouchTile(*tile, true);
      }
      continue;
    }
    // Both values are copied out because erasing the entry ends the life of what `press` refers
    // to.
    Tile* tile = press.tile.Get();
    const bool used = press.used;
    _pressed.erase(pressed);
    // A click needs the release to land on the cell where the press began, with no control over it
    // and no long press already spent.
    if (!tile || used || touch.phase == engine::TouchPhase::Canceled || overControl(touch.position) ||
        TileAtScreenPoint(touch.position) != tile) {
      continue;
    }
    engine::PointerEventData data;
    data.pointerId = touch.fingerId;
    data.position = touch.position;
    data.pointerPress = &tile->GetGameObject();
    data.pointerCurrentRaycast = &tile->GetGameObject();
    data.eligibleForClick = true;
    tile->OnPointerClick(data);
  }
}

BoardInfo MinePuzzleBoard::DefineBoardSizeByLevel() const {
  MineSweeperGameSettings* settings = MineSweeperGameSettings::Instance();
  return BoardSizeForLevel(settings ? settings->Level() : DefaultLevel);
}

void MinePuzzleBoard::Awake() {
  InitBoard();
}

void MinePuzzleBoard::InitBoard() {
  for (const engine::Ref<Tile>& tile : _tiles) {
    if (!tile) continue;
    // Cut loose first: until the end of the frame the old pieces still hear events, and their
    // places may not exist on the new board.
    tile->_board = nullptr;
    engine::Object::Destroy(&tile->GetGameObject());
  }
  _tiles.clear();
  _pressed.clear();
  _mineCount = 0;
  // Whatever the last board left (over, paused, flag mode) does not carry onto this one.
  if (MineSweeperGameManager* manager = MineSweeperGameManager::Instance()) manager->StartNewBoard();
  if (_fixedField) {
    // A copy, so play leaves the fixed mines untouched and the next InitBoard lays the same board
    // again.
    _field = *_fixedField;
  } else {
    EngineMineRandom random;
    _field.emplace(DefineBoardSizeByLevel(), random);
  }
  // The size comes from the field rather than the level, since a fixed field brings its own.
  // GetTile and the layout below depend on it.
  _boardWidth = _field->Width();
  _boardHeight = _field->Height();
  _mineCount = _field->MineCount();
  if (!_tile) _tile = DefaultTileTemplate();

  // Centres the grid on the board's origin: 9 cells at a step of 1.1 run from -4.4 to 4.4.
  const float step = _tileSize + SPACE;
  const float rowCentre = static_cast<float>(_boardWidth - 1) / 2.0f;
  const float colCentre = static_cast<float>(_boardHeight - 1) / 2.0f;
  _tiles.reserve(static_cast<std::size_t>(_boardWidth) * static_cast<std::size_t>(_boardHeight));
  for (int i = 0; i < _boardWidth; ++i) {
    for (int j = 0; j < _boardHeight; ++j) {
      engine::GameObject* piece = engine::Runtime::Current().Instantiate(_tile, &GetTransform());
      piece->SetName("Tile_" + std::to_string(i) + "_" + std::to_string(j));
      piece->GetTransform().SetLocalPosition(
          {(static_cast<float>(i) - rowCentre) * step, (static_cast<float>(j) - colCentre) * step, 0.0f});
      piece->GetTransform().SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
      Tile* tile = piece->GetComponent<Tile>();
      // A template without a Tile still gives a working cell.
      if (!tile) tile = piece->AddComponent<Tile>();
      tile->Place(*this, i, j);
      // Added with j running fastest, which GetTile's index relies on.
      _tiles.emplace_back(tile);
    }
  }
}

bool MinePuzzleBoard::CheckMine(int row, int col) const {
  return _field && _field->CheckMine(row, col);
}

int MinePuzzleBoard::AdjacentCount(int row, int col) const {
  // Throws through Field() before the board is laid, unlike CheckMine and IsFinished, which answer
  // false.
  return Field().Cell(row, col).adjacentMine;
}

void MinePuzzleBoard::Discover(int row, int col) {
  if (!_field) return;
  _field->Discover(row, col);
  RefreshTiles();
}

void MinePuzzleBoard::UncoverMines() {
  RefreshTiles();
}

bool MinePuzzleBoard::IsFinished() const {
  return _field && _field->IsFinished();
}

void MinePuzzleBoard::TouchTile(Tile& tile) {
  const MineSweeperGameManager* manager = MineSweeperGameManager::Instance();
  // Without a manager the mode falls to false, and the call below then returns without touching
  // the field.
  TouchTile(tile, manager && manager->IsFlagMode());
}

void MinePuzzleBoard::TouchTile(Tile& tile, bool flagMode) {
  MineSweeperGameManager* manager = MineSweeperGameManager::Instance();
  // ApplyTouch uses the manager without checking it, so this test must come first. It also stops
  // play while paused or after the end.
  if (!manager || manager->IsGameOver() || manager->IsPause() || !_field) return;
  const MineSweeperGameSettings* settings = MineSweeperGameSettings::Instance();
  // A chord needs open mode, the option switched on and an already opened cell; any other touch
  // goes to Touch with its mode.
  const bool chord =
      !flagMode && settings && settings->Options().chording && _field->Cell(tile.Row(), tile.Col()).isVisited;
  ApplyTouch(chord ? _field->Chord(tile.Row(), tile.Col()) : _field->Touch(tile.Row(), tile.Col(), flagMode), tile);
}

void MinePuzzleBoard::ApplyTouch(TouchResult result, Tile& tile) {
  MineSweeperGameManager* manager = MineSweeperGameManager::Instance();
  switch (result) {
    case TouchResult::Ignored:
      return;
    case TouchResult::FlagToggled:
      // A flag changes one cell, so the rest need no redraw.
      tile.Refresh();
      return;
    case TouchResult::Lost:
      _soundRequested.Raise(MineSound::GameOver);
      // The tiles are redrawn before the posts, so listeners find the board already showing the
      // result. GAMEOVER carries false for a loss and true for a win, and the manager hears it too
      // and then blocks further touches.
      UncoverMines();
      manager->PostNotification(EVENT_TYPE::EXPLODE, &tile);
      manager->PostNotification(EVENT_TYPE::GAMEOVER, &tile, false);
      return;
    case TouchResult::Opened:
    case TouchResult::Won:
      _soundRequested.Raise(MineSound::Bingo);
      RefreshTiles();
      // The field's state decides, not the result, so a winning touch raises Bingo first and then
      // GameClear.
      if (_field->State() == MineGameState::Won) {
        _soundRequested.Raise(MineSound::GameClear);
        manager->PostNotification(EVENT_TYPE::GAMEOVER, &tile, true);
      }
      return;
  }
}

void MinePuzzleBoard::RefreshTiles() {
  for (const engine::Ref<Tile>& tile : _tiles) {
    if (tile) tile->Refresh();
  }
}

}  // namespace minesweeper
