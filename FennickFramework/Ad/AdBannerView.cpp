/*
 * Writes the label once, on Awake: "Ad" for English, the Japanese word for every other device
 * language.
 */
#include "FennickFramework/Ad/AdBannerView.h"

#include "Engine/UI/Text.h"
#include "Shared/Localize.h"

namespace fennick {

void AdBannerView::Awake() {
  if (!_text) return;
  const bool english = shared::Localize::GetDeviceLanguage() == shared::Localize::DeviceLanguageEnglish;
  _text->SetText(english ? "Ad" : "広告");
}

}  // namespace fennick
