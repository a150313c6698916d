#pragma once
/// Pieces the town game's scenes share: the camera and sun, the header, the loading overlay and
/// the start button's caption view.
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"

namespace engine {
class Camera;
}
namespace shared {
class Localize;
}

namespace larkmoor {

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

}  // namespace scenes
}  // namespace larkmoor
