#pragma once
/// The speech bubble over a person: a small rounded bubble with a line ("こんにちは" unless the
/// person says something else), drawn by the scene's canvas under every control, kept above the
/// person's head after everything has moved.
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"

namespace engine {
class Text;
}

namespace larkmoor {

class CharacterStatus;

class TalkNPCHUDView : public engine::Component {
 public:
  void Show();
  void Hide();
  engine::Text* TalkText() const { return _talkText.Get(); }

  /// Screen pixels the bubble floats above the point it follows.
  engine::Vector3 ScreenOffset{0.0f, 30.0f, 0.0f};  // NOLINT(readability-identifier-naming): the view's fields
  engine::Ref<engine::GameObject> _window;
  engine::Ref<engine::Text> _talkText;
};

class TalkNPCHUDPresenter : public engine::Component {
 public:
  static constexpr const char* Path = "TalkHUD/TalkNPCHUD";

  /// Keeps the status and the height, follows `target`, and shows the bubble with its line.
  void Setup(float characterHeight, CharacterStatus& characterStatus, engine::Transform* target);
  /// Without a target the error is logged and the bubble stays where it is.
  void SetTarget(engine::Transform* target);
  const std::string& Message() const { return message; }
  void SetMessage(std::string text) { message = std::move(text); }
  engine::Transform* Target() const { return _targetTransform.Get(); }

  engine::Ref<TalkNPCHUDView> _view;

  /// The template: a cream bubble with a navy line.
  static engine::GameObject* Build(engine::Transform* parent);

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  std::string message = "こんにちは";  // NOLINT(readability-identifier-naming): the game's own name
  float _characterControllerHeight = 0.0f;
  engine::Ref<engine::Transform> _targetTransform;
  engine::Vector3 _targetPosition{0.0f};
  CharacterStatus* _characterStatus = nullptr;
};

}  // namespace larkmoor
