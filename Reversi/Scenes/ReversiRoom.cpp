/*
 * Sets up the surroundings the Reversi scenes share: the light, then the room layout, then the
 * camera for the view. Title and Settings also load a show board, while Match does not, because
 * its scene builds its own playable board.
 */
#include "Reversi/Scenes/ReversiRoom.h"

#include "Engine/Layout/SceneLayout.h"
#include "Engine/Render/Camera.h"
#include "Reversi/Scenes/ReversiArt.h"
#include "Reversi/Scenes/ReversiUi.h"

namespace reversi::scenes {

engine::Camera* Room(RoomView view) {
  Sun();
  engine::LoadSceneLayout(art::Room, "Room");
  switch (view) {
    case RoomView::Title:
      engine::LoadSceneLayout(art::ShowBoard, "ShowBoard");
      return MainCamera({0, 9.0f, -17.0f}, {30, 0, 0}, 40);
    case RoomView::Settings:
      engine::LoadSceneLayout(art::ShowBoard, "ShowBoard");
      return MainCamera({0, 9.0f, -17.0f}, {30, 0, 0}, 40);
    case RoomView::Match:
      break;
  }
  return MainCamera({0, 31.0f, -13.4f}, {64, 0, 0}, 30);
}

}  // namespace reversi::scenes
