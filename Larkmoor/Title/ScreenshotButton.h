#pragma once
/// A button that shares a picture of the screen (ShareService).
#include "Engine/Core/Component.h"

namespace larkmoor {

class ScreenshotButton : public engine::Component {
 protected:
  void Awake() override;
};

}  // namespace larkmoor
