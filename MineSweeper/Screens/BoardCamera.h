#pragma once
/// The game screen's camera: a parallel view straight onto the board that fits the whole board,
/// frame included, into the free part of the screen between the header and the footer. Cells are
/// never drawn smaller than MinCellReference (a board that would need smaller ones is shown at
/// that size and pans with a finger's drag, and follows the keyboard cursor) nor larger than
/// MaxCellReference (a small board stays centred). Sizes follow the screen as it changes.
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/ScreenRect.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace minesweeper {

class MinePuzzleBoard;

class BoardCamera final : public engine::Component {
 public:
  /// Frame around the cells, world units (the baked frames are this wide).
  static constexpr float FrameMargin = 0.45f;
  /// The smallest and largest cell on screen, in interface reference units.
  static constexpr float MinCellReference = 100;
  static constexpr float MaxCellReference = 230;
  /// How far in front of the board the camera stands.
  static constexpr float Distance = 10;

  // Set by the scene description.
  engine::Ref<MinePuzzleBoard> _board;
  /// The free part of the screen the board goes in (an element without a picture).
  engine::Ref<engine::RectTransform> _area;

  /// Works out the view now (it also does so each frame once the screen or the board changes).
  void FrameBoard();
  /// A cell's width on the screen, in pixels.
  float CellPixels() const { return _pixelsPerUnit * _tileSize; }
  /// Whether the board is larger than its area, so that it pans.
  bool Pans() const { return _panLimit.x > 0 || _panLimit.y > 0; }
  /// The screen part the board is shown in.
  const engine::ScreenRect& Area() const { return _areaRect; }
  /// Moves the view with a finger that moved by `pixels`, within the board's edges.
  void PanBy(engine::Vector2 pixels);
  /// Pans the least that brings this point of the world (and half a cell around it) into view.
  void Reveal(const engine::Vector3& world);

  /// {"cellPixels", "pans"}
  void WriteState(engine::StateWriter& state) const override;

 protected:
  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void Place();

  engine::Ref<engine::Camera> _camera;
  engine::ScreenRect _areaRect;
  int _screenWidth = 0;
  int _screenHeight = 0;
  int _boardWidth = 0;
  int _boardHeight = 0;
  float _tileSize = 1;
  float _pixelsPerUnit = 1;
  /// World units from the board's centre to the camera's axis that put it in the area's centre.
  engine::Vector2 _centring{0, 0};
  engine::Vector2 _pan{0, 0};
  engine::Vector2 _panLimit{0, 0};
  // The finger that may drag the view.
  int _dragFinger = -1;
  engine::Vector2 _dragStart{0, 0};
  bool _dragging = false;
};

}  // namespace minesweeper
