#pragma once
/// Puts the way back to the town on a mini-game screen: a "ReturnSchoolButton" at `anchor` of the
/// canvas and the touch guard (inactive until pressed), wired to a ReturnSchoolPresenter.
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Math.h"

namespace shared {

class ReturnSchoolPresenter;

struct ReturnSchoolPlacement {
  engine::Vector2 anchor{0, 1};       // top-left corner of the screen by default
  engine::Vector2 position{40, -40};  // offset from the anchor, reference units
  engine::Vector2 size{220, 120};
  std::string caption = "Town";
  std::string loadingCaption = "Back to town...";
};

ReturnSchoolPresenter* AddReturnSchoolControl(engine::Transform& canvas, const ReturnSchoolPlacement& placement = {});

}  // namespace shared
