#pragma once
/// The small motion panels make when they appear: each time the object is shown it fades in
/// and grows from slightly smaller to its size, easing out.
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace engine {

class CanvasGroup;

/// Fades and scales its object in on every OnEnable (adds a CanvasGroup when it has none).
class PopIn : public Component {
 public:
  explicit PopIn(float duration = 0.22f, float startScale = 0.88f) : _duration(duration), _startScale(startScale) {}
  bool IsPlaying() const { return _time < _duration; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void Apply();
  float _duration;
  float _startScale;
  float _time = 0;
  Vector3 _baseScale{1, 1, 1};
  CanvasGroup* _group = nullptr;
};

}  // namespace engine
