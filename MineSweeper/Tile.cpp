#include "MineSweeper/Tile.h"

#include "Engine/Core/GameObject.h"
#include "MineSweeper/MinePuzzleBoard.h"
#include "MineSweeper/MineSweeperGameManager.h"

#include <stdexcept>
#include <string>

namespace minesweeper {

namespace {

const MineCell* CellOf(const engine::Ref<MinePuzzleBoard>& board, int row, int col) {
  if (!board) return nullptr;
  return &board->Field().Cell(row, col);
}

}  // namespace

bool Tile::IsMine() const {
  const MineCell* cell = CellOf(_board, _row, _col);
  return cell && cell->isMine;
}

int Tile::AdjacentMine() const {
  const MineCell* cell = CellOf(_board, _row, _col);
  return cell ? cell->adjacentMine : 0;
}

bool Tile::IsVisited() const {
  const MineCell* cell = CellOf(_board, _row, _col);
  return cell && cell->isVisited;
}

bool Tile::IsFlagged() const {
  const MineCell* cell = CellOf(_board, _row, _col);
  return cell && cell->isFlagged;
}

void Tile::Awake() {
  if (engine::Transform* flag = GetTransform().Find(FlagChildName)) _flag = &flag->GetGameObject();
  if (engine::Transform* burst = GetTransform().Find(BurstChildName)) _burst = &burst->GetGameObject();
}

void Tile::Start() {
  ShowFlag(IsFlagged());
  ShowBurst(false);
  if (MineSweeperGameManager* manager = MineSweeperGameManager::Instance()) {
    manager->AddListener(EVENT_TYPE::EXPLODE, this);
  }
}

void Tile::Place(MinePuzzleBoard& board, int row, int col) {
  _board = &board;
  _row = row;
  _col = col;
  Refresh();
}

void Tile::LoadSprite(int index) {
  if (IsMine()) {
    _picture = CellPicture::Mine;
    ShowFlag(false);
    return;
  }
  if (index < 0 || index > 8) {
    throw std::out_of_range("A cell has 0 to 8 neighbouring mines, not " + std::to_string(index));
  }
  _picture = NumberPicture(index);
}

void Tile::OnTouchReleased() {
  if (_board) _board->TouchTile(*this);
}

void Tile::Refresh() {
  if (!_board) return;
  const CellLook look = _board->Field().Look(_row, _col);
  _picture = look.picture;
  ShowFlag(look.flagShown);
}

void Tile::OnEvent(EVENT_TYPE eventType, engine::Component* /*sender*/, const std::any& /*param*/) {
  if (eventType == EVENT_TYPE::EXPLODE && IsMine()) ShowBurst(true);
}

void Tile::ShowFlag(bool shown) {
  _flagShown = shown;
  if (_flag) _flag->SetActive(shown);
}

void Tile::ShowBurst(bool shown) {
  _burstShown = shown;
  if (_burst) _burst->SetActive(shown);
}

}  // namespace minesweeper
