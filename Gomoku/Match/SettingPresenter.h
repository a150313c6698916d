#pragma once
/// The match's settings window: the music and effect volumes on the game's mixer (a slider at 0
/// is -80 dB, at 1 is 0 dB, applied while it moves), and the two extras, the hint marker and
/// keyboard play. Closing it stores the volumes in the preference store.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Slider;
class Toggle;
}  // namespace engine

namespace gomoku {

class GomokuGameSettings;
class GomokuSoundManager;

class SettingPresenter : public engine::Component {
 public:
  static constexpr float MinDecibels = -80.0f;
  static constexpr float MaxDecibels = 0.0f;

  engine::Ref<engine::GameObject> _window;
  engine::Ref<engine::Slider> _bgmSlider;
  engine::Ref<engine::Slider> _seSlider;
  engine::Ref<engine::Toggle> _hintToggle;
  engine::Ref<engine::Toggle> _keyboardToggle;
  engine::Ref<engine::Button> _okButton;

  void Construct(GomokuSoundManager& sound, GomokuGameSettings& settings) {
    _sound = &sound;
    _settings = &settings;
  }

  void Open();
  /// Hides the window; with `store`, plays the cancel sound and keeps the volumes.
  void Close(bool store = true);
  bool IsOpen() const;

 protected:
  void Awake() override;

 private:
  void SetLevel(bool music, float sliderValue);

  GomokuSoundManager* _sound = nullptr;
  GomokuGameSettings* _settings = nullptr;
};

}  // namespace gomoku
