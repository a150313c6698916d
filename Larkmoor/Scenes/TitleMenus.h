#pragma once
/// The title's menus around the preview: the header's bonus and settings buttons, the footer, the
/// shop with its entry template, and the status, name, settings (with quality) and bonus panels.
#include "Engine/Core/GameObject.h"

namespace engine {
class Camera;
}
namespace shared {
class Localize;
}

namespace larkmoor {

class HeaderMenuView;
class IShowable;

namespace scenes {

/// One entry of the shop (the factory's template): picture, name, price and button.
engine::GameObject* ShopEntry(engine::Transform* parent);

/// What the header's two title buttons open.
struct TitleHeaderTargets {
  IShowable* settings = nullptr;
  IShowable* bonus = nullptr;
};

/// Builds the menus on `canvas` (the header gets its bonus and settings buttons); while the shop
/// is open the camera glides up and `logo` steps aside. Returns what the header presenter opens.
TitleHeaderTargets TitleMenus(engine::Transform& canvas, HeaderMenuView& header, shared::Localize* localize,
                              engine::Camera& camera, engine::GameObject* logo);

}  // namespace scenes
}  // namespace larkmoor
