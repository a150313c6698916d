#include "Reversi/Scenes/ReversiRoom.h"

#include "Engine/Render/Camera.h"
#include "Reversi/Scenes/ReversiUi.h"

namespace reversi::scenes {

engine::Camera* Room(RoomView view) {
  Sun();
  switch (view) {
    case RoomView::Title:
      return MainCamera({0, 7.5f, -12.0f}, {30, 0, 0}, 45);
    case RoomView::Settings:
      return MainCamera({0, 9.0f, -10.0f}, {40, 0, 0}, 45);
    case RoomView::Match:
      break;
  }
  return MainCamera({0, 31.0f, -13.4f}, {64, 0, 0}, 30);
}

}  // namespace reversi::scenes
