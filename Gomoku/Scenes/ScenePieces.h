#pragma once
// What every Gomoku scene description starts with: the camera, the scene's text lookup, and the
// bindings of the process-wide Gomoku objects (sound player, settings, save records, computer).
#include "Packages/Injection/Container.h"

namespace engine {
class Canvas;
}

namespace gomoku {

class Localize;

namespace scenes {

/// The camera (sky-blue), the scene's Localize, and the main canvas with its backdrop.
struct SceneBase {
  Localize* localize = nullptr;
  engine::Canvas* canvas = nullptr;
};
SceneBase BeginScene();

/// Binds the sound player, the settings holder, the save-record manager and the computer player.
void InstallGomokuServices(inject::Container& container);

}  // namespace scenes
}  // namespace gomoku
