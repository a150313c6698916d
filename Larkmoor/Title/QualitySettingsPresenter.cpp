/*
 * Holds the current quality and passes it on: Awake loads and applies the saved value and wires
 * the two buttons, StepDown and StepUp pick the neighbour, and Choose saves it and renews the
 * label.
 */
#include "Larkmoor/Title/QualitySettingsPresenter.h"

#include "Engine/Core/StateWriter.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"

namespace larkmoor {

void QualitySettingsPresenter::Awake() {
  currentQuality = GameSettings::LoadQuality();
  GameSettings::ApplyQuality(currentQuality);
  if (_view) {
    if (_view->_leftButton) _view->_leftButton->OnClick().Add([this] { StepDown(); });
    if (_view->_rightButton) _view->_rightButton->OnClick().Add([this] { StepUp(); });
  }
  ShowLabel();
}

void QualitySettingsPresenter::StepDown() {
  // Steps by the enum's integer value, so Low, Middle and High must stay consecutive and in that
  // order. The wrap is tested first, so Low never goes one below.
  Choose(currentQuality == Quality::Low ? Quality::High : static_cast<Quality>(static_cast<int>(currentQuality) - 1));
}

void QualitySettingsPresenter::StepUp() {
  Choose(currentQuality == Quality::High ? Quality::Low : static_cast<Quality>(static_cast<int>(currentQuality) + 1));
}

void QualitySettingsPresenter::Choose(Quality quality) {
  currentQuality = quality;
  GameSettings::SaveQuality(quality);
  ShowLabel();
}

void QualitySettingsPresenter::ShowLabel() {
  if (_view && _view->_qualityText) _view->_qualityText->SetText(GameSettings::NameOf(currentQuality));
}

void QualitySettingsPresenter::WriteState(engine::StateWriter& state) const {
  // Looked up on each call, so the reported figures follow a step without being stored.
  const GameSettings::QualityLook look = GameSettings::LookOf(currentQuality);
  state.String("quality", GameSettings::NameOf(currentQuality));
  state.Float("sceneScale", look.sceneScale);
  state.Int("samples", look.samples);
}

}  // namespace larkmoor
