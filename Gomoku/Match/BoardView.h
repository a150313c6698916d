#pragma once
/// The board on screen: one stone button per point (StonePresenter), kept in a 15 x 15 table by
/// point, and the three images moved onto a point when needed: the cursor, the last-stone marker
/// and the hint marker.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Gomoku/Stage.h"

namespace engine {
class Button;
class Image;
class RectTransform;
}  // namespace engine

namespace gomoku {

/// What a stone button shows.
enum class StonePicture : std::int32_t { Empty = 0, BlackStone = 1, WhiteStone = 2 };

/// One point's button.
class StonePresenter : public engine::Component {
 public:
  /// The point, as whole numbers.
  engine::Vector2 Pos;  // NOLINT(readability-identifier-naming): the point of the design
  engine::Ref<engine::Button> _button;
  engine::Ref<engine::Image> _stone;

  int X() const { return static_cast<int>(Pos.x); }
  int Y() const { return static_cast<int>(Pos.y); }
  void Show(StonePicture picture);
  StonePicture Picture() const { return _picture; }

  /// {"x", "y", "stone": "black" | "white" | "empty"}
  void WriteState(engine::StateWriter& state) const override;

 private:
  StonePicture _picture = StonePicture::Empty;
};

class BoardView : public engine::Component {
 public:
  /// Distance between two points, reference units.
  float _pitch = 66;
  engine::Ref<engine::Image> _cursor;
  engine::Ref<engine::Image> _lastStoneMarker;
  engine::Ref<engine::Image> _hintMarker;
  /// Rings put round the stones of a winning line (as many as the longest line can have).
  std::vector<engine::Ref<engine::Image>> _lineMarkers;

  void Register(int x, int y, StonePresenter& stone);
  StonePresenter* StoneAt(int x, int y) const;
  void Show(int x, int y, StonePicture picture);

  /// Where a point lies from the board's centre, reference units (y up).
  engine::Vector2 PointPosition(int x, int y) const;
  /// Moves one of the three images onto the point and shows it.
  void PlaceOn(engine::Image& image, int x, int y) const;

 private:
  std::array<std::array<engine::Ref<StonePresenter>, StageSize>, StageSize> _stones;
};

}  // namespace gomoku
