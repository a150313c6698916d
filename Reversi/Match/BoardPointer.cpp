/*
 * Casts the pointer through the main camera onto the horizontal plane at this object's height and
 * converts the hit to a cell. Each frame Update moves the pointed mark to that cell, remembers it
 * on a press, and on release passes it to the game manager if both cells agree. CellCentre maps
 * the other way, from a cell to the world.
 */
#include "Reversi/Match/BoardPointer.h"

#include <cmath>

#include "Engine/Core/Transform.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/EventSystem.h"
#include "Reversi/Match/ReversiGameManager.h"
#include "Reversi/Match/Square.h"

namespace reversi {

namespace {
constexpr float HalfBoard = ReversiGameManager::BoardSize / 2.0f;
}

engine::Vector3 BoardPointer::CellCentre(int x, int z) const {
  // The object sits at the board's middle: on a board 8 cells wide, x = 0 gives 0 + 0.5 - 4, so
  // 3.5 cells towards -x.
  const engine::Vector3 origin = GetTransform().Position();
  return origin + engine::Vector3{(static_cast<float>(x) + 0.5f - HalfBoard) * cellSize, 0,
                                  (static_cast<float>(z) + 0.5f - HalfBoard) * cellSize};
}

std::optional<Position> BoardPointer::CellAt(engine::Vector2 screen) const {
  const engine::Camera* camera = engine::Camera::Main();
  if (camera == nullptr) return std::nullopt;
  const engine::Ray ray = camera->ScreenPointToRay(screen);
  const engine::Vector3 origin = GetTransform().Position();
  // A ray nearly parallel to the board would make the division below blow up.
  if (std::abs(ray.direction.y) < 1e-6f) return std::nullopt;
  const float distance = (origin.y - ray.origin.y) / ray.direction.y;
  // A plane behind the ray's start gives a negative distance; the negated test refuses NaN as
  // well.
  if (!(distance > 0)) return std::nullopt;
  const engine::Vector3 hit = ray.GetPoint(distance);
  // Floor rather than a plain cast, since -0.3 would be cut to 0 and a point just off the board
  // would count as the first column.
  const float cellX = std::floor((hit.x - origin.x) / cellSize + HalfBoard);
  const float cellZ = std::floor((hit.z - origin.z) / cellSize + HalfBoard);
  // Written so that a NaN from a degenerate view is refused before any conversion to int.
  if (!(cellX >= 0 && cellX < 2 * HalfBoard && cellZ >= 0 && cellZ < 2 * HalfBoard)) return std::nullopt;
  return Position{static_cast<int>(cellX), static_cast<int>(cellZ)};
}

std::optional<Position> BoardPointer::BoardCellAt(engine::Vector2 screen) const {
  if (engine::EventSystem* events = engine::EventSystem::Current(); events && events->Raycast(screen)) {
    return std::nullopt;
  }
  return CellAt(screen);
}

void BoardPointer::Point(std::optional<Position> cell) {
  if (cell == _pointed) return;
  ReversiGameManager* manager = _gameManager.Get();
  // Leaves before _pointed changes, so the mark is tried again next frame.
  if (manager == nullptr) return;
  if (_pointed) {
    if (Square* square = manager->SquareAt(_pointed->x, _pointed->z)) square->pointed = false;
  }
  _pointed = cell;
  if (_pointed) {
    if (Square* square = manager->SquareAt(_pointed->x, _pointed->z)) square->pointed = true;
  }
}

void BoardPointer::Update() {
  const engine::Vector2 pointer = engine::Input::MousePosition();
  const std::optional<Position> under = BoardCellAt(pointer);
  Point(under);
  // A press off the board or on a control stores no cell, so a release over a square afterwards is
  // not a touch.
  if (engine::Input::GetMouseButtonDown(0)) _pressed = under;
  if (engine::Input::GetMouseButtonUp(0)) {
    const std::optional<Position> pressed = _pressed;
    // Cleared before the click is passed on, so one press gives at most one touch.
    _pressed.reset();
    if (pressed && pressed == under && _gameManager) _gameManager->PlayerClick(pressed->x, pressed->z);
  }
}

}  // namespace reversi
