/*
 * Keeps a cell's picture, flag and burst in step with the board, which holds the cell's real
 * state. Place ties the piece to a row and column, and Refresh turns the board's Look into a
 * picture and a flag. Each change ends in ApplyTexture, which waits until both the material from
 * Awake and the board from Place exist, so those two may come in either order. Touches go to the
 * board; the burst comes from the EXPLODE event.
 */
#include "MineSweeper/Tile.h"

#include <stdexcept>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/StateWriter.h"
#include "Engine/Render/MeshRenderer.h"
#include "MineSweeper/CellTextures.h"
#include "MineSweeper/MinePuzzleBoard.h"
#include "MineSweeper/MineSweeperGameManager.h"

namespace minesweeper {

namespace {

// Null until Place has set the board, so the accessors answer false or 0 for a piece not yet
// placed.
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
  // A template whose children draw the flag or the burst themselves keeps them out of the picture.
  _flagDrawnByChild = _flag && _flag->GetComponent<engine::MeshRenderer>();
  _burstDrawnByChild = _burst && _burst->GetComponent<engine::MeshRenderer>();
  if (auto* renderer = GetComponent<engine::MeshRenderer>(); renderer && renderer->GetMaterial()) {
    _material = std::make_shared<engine::Material>(*renderer->GetMaterial());
    // Must be read before ApplyTexture below, which may overwrite the material's main texture.
    _templatePicture = _material->MainTexture();
    renderer->SetMaterial(_material);
  }
  // The board may have placed this piece before it woke (pieces made during a scene load).
  ApplyTexture();
}

void Tile::Start() {
  // Repeated here because Place may have run before Awake found the flag child, when SetActive was
  // skipped.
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
  // A mine ignores `index`, so even 9 passes here without the exception below.
  if (IsMine()) {
    _picture = CellPicture::Mine;
    ShowFlag(false);
    ApplyTexture();
    return;
  }
  if (index < 0 || index > 8) {
    throw std::out_of_range("A cell has 0 to 8 neighbouring mines, not " + std::to_string(index));
  }
  _picture = NumberPicture(index);
  ApplyTexture();
}

void Tile::OnTouchReleased() {
  if (_board) _board->TouchTile(*this);
}

void Tile::OnPointerClick(engine::PointerEventData& eventData) {
  const engine::GameObject* under = eventData.pointerCurrentRaycast;
  // A release over nothing still counts, as does one over a child such as the flag.
  if (under && under != &GetGameObject() && !under->GetTransform().IsChildOf(GetTransform())) return;
  OnTouchReleased();
}

void Tile::Refresh() {
  if (!_board) return;
  const CellLook look = _board->Field().Look(_row, _col);
  _picture = look.picture;
  ShowFlag(look.flagShown);
  ApplyTexture();
}

void Tile::OnEvent(EVENT_TYPE eventType, engine::Component* /*sender*/, const std::any& /*param*/) {
  if (eventType == EVENT_TYPE::EXPLODE && IsMine()) ShowBurst(true);
}

std::string_view Tile::Shown() const {
  static constexpr std::string_view Numbers[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8"};
  // The burst wins over the picture, since an exploding mine may show both.
  if (_burstShown) return "burst";
  if (_picture == CellPicture::Mine) return "mine";
  if (_picture == CellPicture::Covered) return _flagShown ? "flag" : "covered";
  // Relies on the number pictures being consecutive: Number0 + 3 gives "3". Anything outside 0 to
  // 8 reads as "covered".
  const int count = static_cast<int>(_picture) - static_cast<int>(CellPicture::Number0);
  return count >= 0 && count <= 8 ? Numbers[count] : "covered";
}

void Tile::WriteState(engine::StateWriter& state) const {
  state.Int("x", _row);
  state.Int("y", _col);
  state.String("shown", Shown());
}

void Tile::ShowFlag(bool shown) {
  _flagShown = shown;
  if (_flag) _flag->SetActive(shown);
  ApplyTexture();
}

void Tile::ShowBurst(bool shown) {
  _burstShown = shown;
  if (_burst) _burst->SetActive(shown);
  ApplyTexture();
}

void Tile::ApplyTexture() {
  if (!_material || !_board) return;
  // Markers drawn by a child are left out of the texture, or they would appear twice.
  const bool flag = _flagShown && !_flagDrawnByChild;
  const bool burst = _burstShown && !_burstDrawnByChild;
  if (_picture == CellPicture::Covered && !flag && !burst && _templatePicture) {
    _material->SetMainTexture(_templatePicture);
    return;
  }
  _material->SetMainTexture(_board->Pictures().For(_picture, flag, burst));
}

}  // namespace minesweeper
