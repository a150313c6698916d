#pragma once
/// The missions list as the title and the town show it: a dimmed screen, the cream panel with
/// its caption, the list of entries and the back button. Hidden until something opens it.
#include "Engine/Core/GameObject.h"

namespace shared {
class Localize;
}

namespace larkmoor {

class MissionPresenter;

namespace scenes {

MissionPresenter* MissionList(engine::Transform& canvas, shared::Localize* localize);

/// The dimmed, touch-catching screen behind a panel, and the panel: the shared look of the town's
/// lists (missions, warps). `name` is the whole's name; the panel is its child "Panel".
engine::GameObject* ListPanel(engine::Transform& canvas, const std::string& name, const std::string& captionKey,
                              engine::Vector2 size, engine::GameObject*& panel, engine::Transform*& content);

}  // namespace scenes
}  // namespace larkmoor
