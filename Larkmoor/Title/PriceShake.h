#pragma once
/// A short sideways shake of an interface element (the price of a product the player cannot
/// afford yet): a few quick swings that die away, then the element rests where it was.
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace larkmoor {

class PriceShake : public engine::Component {
 public:
  static constexpr float Duration = 0.4f;
  static constexpr float Amplitude = 16;  // reference units
  static constexpr float Swings = 4;

  /// Starts the shake (again from the start if it is shaking).
  void Play();
  bool IsPlaying() const { return _playing; }

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  void Rest();

  bool _playing = false;
  float _time = 0;
  engine::Vector2 _rest{0, 0};
};

}  // namespace larkmoor
