#pragma once
/// Pieces the town game's scenes share: the camera and sun, the header, the loading overlay and
/// the start button's caption view.
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Input/VariableJoystick.h"

namespace engine {
class Camera;
}
namespace shared {
class Localize;
}

namespace larkmoor {

class CharacterActionView;
class HeaderMenuView;
class LoadingPresenter;
class LoadingView;

namespace scenes {

engine::Camera* MainCamera(const engine::Vector3& position, const engine::Vector3& lookAt);
void Sun(const engine::Vector3& eulerDegrees);
shared::Localize* TextLookup();
/// The header bar: money and name pills, and (in the town) the quest, warp and title buttons.
HeaderMenuView* Header(engine::Transform& canvas, shared::Localize* localize, bool townButtons);
/// The shared sound player with the town game's music and effects (a copy that finds one already
/// running removes itself).
void SoundPlayer();
/// A full-screen loading overlay (inactive) with its progress bar, and the presenter that
/// shows it.
LoadingPresenter* LoadingOverlay(engine::Transform& canvas, const std::string& caption);
/// The player's body at `start`: a capsule tagged "Player" that carries the model, the movement,
/// the action machine's users, the appearance changers and the weapon's equipment.
engine::GameObject* PlayerBody(const engine::Vector3& start);
/// An on-screen stick (WASD drives it too when `keyboard`).
engine::VariableJoystick* Stick(engine::Transform& canvas, const std::string& name, engine::Vector2 anchor,
                                engine::Vector2 position, float size, engine::JoystickType type, bool keyboard);
/// The punch under the right thumb, and (in the town) jump and talk beside it.
CharacterActionView* ActionBar(engine::Transform& canvas, bool jumpAndTalk = true);

}  // namespace scenes
}  // namespace larkmoor
