#pragma once
/// The graphics quality control of the settings panel: "<" and ">" step through Low, Middle and
/// High (round), and each step is drawn from the next frame on and kept for the next start.
#include <cstdint>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Larkmoor/Common/GameSettings.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace larkmoor {

class QualitySettingsView : public engine::Component {
 public:
  engine::Ref<engine::Button> _leftButton;
  engine::Ref<engine::Button> _rightButton;
  engine::Ref<engine::Text> _qualityText;
};

class QualitySettingsPresenter : public engine::Component {
 public:
  using Quality = GraphicsQuality;

  Quality CurrentQuality() const { return currentQuality; }
  /// High -> Middle -> Low -> High.
  void StepDown();
  /// Low -> Middle -> High -> Low.
  void StepUp();

  /// "quality" (its label), and what it draws: "sceneScale" and "samples".
  void WriteState(engine::StateWriter& state) const override;

  engine::Ref<QualitySettingsView> _view;

 protected:
  void Awake() override;

 private:
  void Choose(Quality quality);
  void ShowLabel();

  Quality currentQuality = Quality::High;  // NOLINT(readability-identifier-naming)
};

}  // namespace larkmoor
