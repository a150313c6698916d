#include "MineSweeper/MinePuzzleBoard.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"
#include "MineSweeper/EngineMineRandom.h"
#include "MineSweeper/MineSweeperGameManager.h"
#include "MineSweeper/MineSweeperGameSettings.h"
#include "MineSweeper/Tile.h"

#include <string>
#include <utility>

namespace minesweeper {

engine::PrefabBuilder MinePuzzleBoard::DefaultTileTemplate() {
  return [](engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create("Tile", parent);
    engine::GameObject::Create(Tile::FlagChildName, &root->GetTransform())->SetActive(false);
    engine::GameObject::Create(Tile::BurstChildName, &root->GetTransform())->SetActive(false);
    root->AddComponent<Tile>();
    return root;
  };
}

void MinePuzzleBoard::SetTileTemplate(engine::PrefabBuilder tile, float colliderWidth) {
  _tile = std::move(tile);
  _tileSize = colliderWidth;
}

Tile* MinePuzzleBoard::GetTile(int row, int col) const {
  if (row < 0 || row >= _boardWidth || col < 0 || col >= _boardHeight || _tiles.empty()) return nullptr;
  return _tiles[static_cast<std::size_t>(row * _boardHeight + col)].Get();
}

const MineField& MinePuzzleBoard::Field() const {
  if (!_field) throw engine::InvalidOperationError("The Minesweeper board has not been laid yet");
  return *_field;
}

BoardInfo MinePuzzleBoard::DefineBoardSizeByLevel() const {
  MineSweeperGameSettings* settings = MineSweeperGameSettings::Instance();
  return BoardSizeForLevel(settings ? settings->Level() : DefaultLevel);
}

void MinePuzzleBoard::Awake() { InitBoard(); }

void MinePuzzleBoard::InitBoard() {
  for (const engine::Ref<Tile>& tile : _tiles) {
    if (tile) engine::Object::Destroy(&tile->GetGameObject());
  }
  _tiles.clear();
  _mineCount = 0;
  if (_fixedField) {
    _field = *_fixedField;
  } else {
    EngineMineRandom random;
    _field.emplace(DefineBoardSizeByLevel(), random);
  }
  _boardWidth = _field->Width();
  _boardHeight = _field->Height();
  _mineCount = _field->MineCount();
  if (!_tile) _tile = DefaultTileTemplate();

  const float step = _tileSize + SPACE;
  const float rowCentre = static_cast<float>(_boardWidth - 1) / 2.0f;
  const float colCentre = static_cast<float>(_boardHeight - 1) / 2.0f;
  _tiles.reserve(static_cast<std::size_t>(_boardWidth * _boardHeight));
  for (int i = 0; i < _boardWidth; ++i) {
    for (int j = 0; j < _boardHeight; ++j) {
      engine::GameObject* piece = engine::Runtime::Current().Instantiate(_tile, &GetTransform());
      piece->SetName("Tile_" + std::to_string(i) + "_" + std::to_string(j));
      piece->GetTransform().SetLocalPosition(
          {(static_cast<float>(i) - rowCentre) * step, (static_cast<float>(j) - colCentre) * step, 0.0f});
      piece->GetTransform().SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
      Tile* tile = piece->GetComponent<Tile>();
      if (!tile) tile = piece->AddComponent<Tile>();
      tile->Place(*this, i, j);
      _tiles.emplace_back(tile);
    }
  }
}

bool MinePuzzleBoard::CheckMine(int row, int col) const { return _field && _field->CheckMine(row, col); }

int MinePuzzleBoard::AdjacentCount(int row, int col) const { return Field().Cell(row, col).adjacentMine; }

void MinePuzzleBoard::Discover(int row, int col) {
  if (!_field) return;
  _field->Discover(row, col);
  RefreshTiles();
}

void MinePuzzleBoard::UncoverMines() { RefreshTiles(); }

bool MinePuzzleBoard::IsFinished() const { return _field && _field->IsFinished(); }

void MinePuzzleBoard::TouchTile(Tile& tile) {
  MineSweeperGameManager* manager = MineSweeperGameManager::Instance();
  if (!manager || manager->IsGameOver() || !_field) return;
  switch (_field->Touch(tile.Row(), tile.Col(), manager->IsFlagMode())) {
    case TouchResult::Ignored:
      return;
    case TouchResult::FlagToggled:
      tile.Refresh();
      return;
    case TouchResult::Lost:
      _soundRequested.Raise(MineSound::GameOver);
      UncoverMines();
      manager->PostNotification(EVENT_TYPE::EXPLODE, &tile);
      manager->PostNotification(EVENT_TYPE::GAMEOVER, &tile, false);
      return;
    case TouchResult::Opened:
    case TouchResult::Won:
      _soundRequested.Raise(MineSound::Bingo);
      tile.LoadSprite(tile.AdjacentMine());
      RefreshTiles();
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
