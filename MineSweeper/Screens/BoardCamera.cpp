/*
 * Turns the board's size and the free screen rectangle into a zoom, an offset and a pan range for
 * a parallel camera. FrameBoard computes all three and ends in Place, the one method that moves
 * the camera; PanBy changes the pan and goes through Place as well, so the limits hold for fingers
 * and for Reveal alike. Start frames once, and LateUpdate frames again when the screen or the
 * board's cell counts differ from those last recorded.
 */
#include "MineSweeper/Screens/BoardCamera.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/StateWriter.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/RectTransform.h"
#include "MineSweeper/MinePuzzleBoard.h"

namespace minesweeper {

void BoardCamera::Start() {
  _camera = GetComponent<engine::Camera>();
  if (!_camera) _camera = GetGameObject().AddComponent<engine::Camera>();
  _camera->SetOrthographic(true);
  FrameBoard();
}

void BoardCamera::FrameBoard() {
  const engine::Runtime& runtime = engine::Runtime::Current();
  _screenWidth = runtime.ScreenWidth();
  _screenHeight = runtime.ScreenHeight();
  if (!_board || !_camera || _screenWidth <= 0 || _screenHeight <= 0) return;
  _boardWidth = _board->BoardWidth();
  _boardHeight = _board->BoardHeight();
  _tileSize = _board->TileSize();
  _areaRect = _area ? _area->GetScreenRect()
                    : engine::ScreenRect{0, 0, static_cast<float>(_screenWidth), static_cast<float>(_screenHeight)};
  // An area without real size would give a useless zoom, so the earlier view is kept.
  if (_areaRect.width <= 1 || _areaRect.height <= 1) return;
  const engine::Canvas* canvas = _area ? _area->GetCanvas() : nullptr;
  const float scale = canvas ? canvas->ScaleFactor() : 1.0f;

  const float step = _tileSize + MinePuzzleBoard::SPACE;
  // A row of n cells has n - 1 gaps, hence one SPACE less than n full steps, plus the frame on
  // both sides.
  const engine::Vector2 extent{static_cast<float>(_boardWidth) * step - MinePuzzleBoard::SPACE + 2 * FrameMargin,
                               static_cast<float>(_boardHeight) * step - MinePuzzleBoard::SPACE + 2 * FrameMargin};
  const float fit = std::min(_areaRect.width / extent.x, _areaRect.height / extent.y);
  // With a tile size and scale of 1, a fit of 60 is raised to 100 and the board then pans, while a
  // fit of 400 is cut to 230 and the board stays small.
  _pixelsPerUnit = std::clamp(fit, MinCellReference * scale / _tileSize, MaxCellReference * scale / _tileSize);

  const engine::Vector2 shown = extent * _pixelsPerUnit;
  // Half the overhang each way: a board 1200 pixels wide in an area of 1000, at 100 pixels a unit,
  // may pan 1 unit left or right. A side that fits gets 0.
  _panLimit = {std::max(0.0f, (shown.x - _areaRect.width) * 0.5f) / _pixelsPerUnit,
               std::max(0.0f, (shown.y - _areaRect.height) * 0.5f) / _pixelsPerUnit};
  const engine::Vector2 areaCentre = _areaRect.Center();
  // The camera shifts opposite to where the area lies from the screen's centre, which makes the
  // board appear in the area's centre.
  _centring = {(static_cast<float>(_screenWidth) * 0.5f - areaCentre.x) / _pixelsPerUnit,
               (static_cast<float>(_screenHeight) * 0.5f - areaCentre.y) / _pixelsPerUnit};
  // The orthographic size is half the visible height in world units: 2000 pixels at 100 a unit
  // give 10.
  _camera->SetOrthographicSize(static_cast<float>(_screenHeight) * 0.5f / _pixelsPerUnit);
  Place();
}

void BoardCamera::Place() {
  if (!_board) return;
  // Clamped on each placing, so a pan left over from a larger board or smaller screen is pulled
  // back into the new limits.
  _pan = glm::clamp(_pan, -_panLimit, _panLimit);
  const engine::Transform& board = _board->GetTransform();
  const engine::Vector2 offset = _centring + _pan;
  GetTransform().SetPositionAndRotation(
      board.Position() - board.Forward() * Distance + board.Right() * offset.x + board.Up() * offset.y,
      board.Rotation());
}

void BoardCamera::PanBy(engine::Vector2 pixels) {
  if (_pixelsPerUnit <= 0) return;
  // The board follows the finger, so the view moves the other way.
  _pan -= pixels / _pixelsPerUnit;
  Place();
}

// The half cell plus 4 pixels is tested against each edge, and shift is the overshoot. At 30
// pixels past the right edge shift.x is 30, and PanBy gets -30 because it moves the view against
// the finger.
void BoardCamera::Reveal(const engine::Vector3& world) {
  if (!_camera || !Pans()) return;
  const engine::Vector3 at = _camera->WorldToScreenPoint(world);
  const float half = CellPixels() * 0.5f + 4;
  engine::Vector2 shift{0, 0};
  if (at.x - half < _areaRect.x) shift.x = at.x - half - _areaRect.x;
  if (at.x + half > _areaRect.x + _areaRect.width) shift.x = at.x + half - (_areaRect.x + _areaRect.width);
  if (at.y - half < _areaRect.y) shift.y = at.y - half - _areaRect.y;
  if (at.y + half > _areaRect.y + _areaRect.height) shift.y = at.y + half - (_areaRect.y + _areaRect.height);
  if (shift.x != 0 || shift.y != 0) PanBy(-shift);
}

void BoardCamera::Update() {
  if (!Pans()) {
    // Drops the finger, so a drag cannot resume by itself if the board later needs panning again.
    _dragFinger = -1;
    return;
  }
  engine::EventSystem* events = engine::EventSystem::Current();
  const float slop = MinePuzzleBoard::DragSlopShare * static_cast<float>(std::min(_screenWidth, _screenHeight));
  for (int i = 0; i < engine::Input::TouchCount(); ++i) {
    const engine::Touch touch = engine::Input::GetTouch(i);
    if (touch.phase == engine::TouchPhase::Began) {
      // One finger drags at a time, and it must land inside the area and off any interface
      // element.
      if (_dragFinger < 0 && _areaRect.Contains(touch.position) && !(events && events->Raycast(touch.position))) {
        _dragFinger = touch.fingerId;
        _dragStart = touch.position;
        _dragging = false;
      }
      continue;
    }
    if (touch.fingerId != _dragFinger) continue;
    if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) {
      _dragFinger = -1;
      continue;
    }
    if (!_dragging && glm::length(touch.position - _dragStart) > slop) {
      _dragging = true;
      // The first move covers the whole way since the touch began, so the board catches up with
      // the finger; after that the frame's delta is enough.
      PanBy(touch.position - _dragStart);
    } else if (_dragging) {
      PanBy(touch.deltaPosition);
    }
  }
}

void BoardCamera::LateUpdate() {
  const engine::Runtime& runtime = engine::Runtime::Current();
  const bool changed = runtime.ScreenWidth() != _screenWidth || runtime.ScreenHeight() != _screenHeight ||
                       (_board && (_board->BoardWidth() != _boardWidth || _board->BoardHeight() != _boardHeight));
  if (changed) FrameBoard();
}

void BoardCamera::WriteState(engine::StateWriter& state) const {
  state.Float("cellPixels", CellPixels());
  state.Bool("pans", Pans());
}

}  // namespace minesweeper
