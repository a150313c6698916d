/*
 * Maps board points to their stone buttons and to positions on the screen. A button has to be
 * registered before StoneAt can find it. Points off the board are dropped by Register, answered
 * with null by StoneAt and pulled to the nearest edge by PlaceOn.
 */
#include "Gomoku/Match/BoardView.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/StateWriter.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Gomoku/Common/GomokuUi.h"

namespace gomoku {

void StonePresenter::Show(StonePicture picture) {
  // Stored before the image check, so Picture and WriteState report the stone even when there is
  // no image to paint.
  _picture = picture;
  if (!_stone) return;
  _stone->GetGameObject().SetActive(picture != StonePicture::Empty);
  if (picture != StonePicture::Empty) ui::PaintStone(*_stone, picture == StonePicture::BlackStone);
}

void StonePresenter::WriteState(engine::StateWriter& state) const {
  state.Int("x", X());
  state.Int("y", Y());
  state.String("stone", _picture == StonePicture::BlackStone   ? "black"
                        : _picture == StonePicture::WhiteStone ? "white"
                                                               : "empty");
}

void BoardView::Register(int x, int y, StonePresenter& stone) {
  if (IsOnStage(x, y)) _stones[x][y] = &stone;
}

StonePresenter* BoardView::StoneAt(int x, int y) const {
  if (!IsOnStage(x, y)) return nullptr;
  return _stones[x][y].Get();
}

void BoardView::Show(int x, int y, StonePicture picture) {
  if (StonePresenter* stone = StoneAt(x, y)) stone->Show(picture);
}

engine::Vector2 BoardView::PointPosition(int x, int y) const {
  // The centre point lies at (0, 0). With the default pitch of 66, a point two to the right of it
  // lies at x = 132.
  return {static_cast<float>(x - StageCenter) * _pitch, static_cast<float>(y - StageCenter) * _pitch};
}

void BoardView::PlaceOn(engine::Image& image, int x, int y) const {
  if (auto* rect = image.GetComponent<engine::RectTransform>()) {
    rect->SetAnchoredPosition(PointPosition(ClampToStage(x), ClampToStage(y)));
  }
  image.GetGameObject().SetActive(true);
}

}  // namespace gomoku
