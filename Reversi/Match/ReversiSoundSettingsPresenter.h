#pragma once
/// The match's sound settings: the music and effect volumes as two sliders (0 is silence at
/// -80 dB, 1 full volume at 0 dB) that set the mixer at once, and the match's three extras. OK
/// stores the volumes in decibels and the extras in the preference store.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Slider;
class Toggle;
}  // namespace engine

namespace reversi {

class ReversiSoundSettingsPresenter : public engine::Component {
 public:
  static constexpr float MinDecibels = -80.0f;
  static constexpr float MaxDecibels = 0.0f;

  void Open();
  /// OK: the click, the window closes, and the volumes and extras are stored.
  void PressOk();
  bool IsOpen() const;

  engine::Ref<engine::GameObject> _root;
  engine::Ref<engine::Slider> _bgmSlider;
  engine::Ref<engine::Slider> _seSlider;
  engine::Ref<engine::Toggle> _lastMoveToggle;
  engine::Ref<engine::Toggle> _hintToggle;
  engine::Ref<engine::Toggle> _keyboardToggle;
  engine::Ref<engine::Button> _okButton;

 protected:
  void Start() override;

 private:
  void SliderMoved(const char* label, float value, bool music);

  bool _openedBefore = false;
};

}  // namespace reversi
