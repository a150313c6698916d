/*
 * Connects the button on the same object to ShareService, looked up on each press; without an
 * instance nothing happens.
 */
#include "Larkmoor/Title/ScreenshotButton.h"

#include "Engine/UI/Button.h"
#include "Larkmoor/Title/ShareService.h"

namespace larkmoor {

void ScreenshotButton::Awake() {
  if (auto* button = GetComponent<engine::Button>()) {
    button->OnClick().Add([] {
      if (auto* service = ShareService::Instance()) service->Share();
    });
  }
}

}  // namespace larkmoor
