#pragma once
/// Floating messages: short texts that appear on a view, rise and fade away (a quest's reward
/// over the town, say). Each message is a copy of the "Message/MessageText" template placed at
/// the view's centre.
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace engine {
class Text;
}

namespace larkmoor {

/// Where the messages appear.
class MessageView : public engine::Component {};

class MessagePresenter : public engine::Component {
 public:
  static constexpr const char* TemplatePath = "Message/MessageText";

  /// A new floating text saying `message`; nothing when the template is missing.
  void Show(const std::string& message);
  /// Messages shown so far.
  int Counter() const { return counter; }

  engine::Ref<MessageView> _view;

 protected:
  void Awake() override;

 private:
  int counter = 0;  // NOLINT(readability-identifier-naming): the game's own name
};

/// One floating text: from its first frame it fades by 0.01 of its opacity and rises by
/// `speed` every frame, and removes itself after `destroyTime` seconds.
class MessageText : public engine::Component {
 public:
  void SetText(const std::string& text);

  engine::Ref<engine::Text> _text;
  /// Reference units per frame.
  float speed = 1.5f;        // NOLINT(readability-identifier-naming): designer's settings
  float destroyTime = 4.0f;  // NOLINT(readability-identifier-naming)

  /// The template: bold coral text with a soft shadow.
  static engine::GameObject* Build(engine::Transform* parent);

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace larkmoor
