#pragma once
/// Scripted conversations: the window that shows a conversation line by line (TalkController)
/// and the switch that arms one for the talk button (TalkEventScripts). A conversation of n lines
/// shows its first line when it starts and needs n presses to close: n - 1 for the other lines,
/// one more to close the window.
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace larkmoor {

class TalkController : public engine::Component {
 public:
  /// Opens the window on the first line; a conversation already running starts over with these
  /// lines. No lines, no conversation. `speakerName` shows over the lines (hidden when empty).
  void StartText(const std::vector<std::string>& scenarios, const std::string& speakerName = "");
  /// The next line, or the window closes after the last one; nothing without a conversation.
  void Click();
  void TextUpdate();
  bool IsTalking() const { return flag == 1; }
  int CurrentLine() const { return currentLine; }

  engine::Ref<engine::Text> message;      // NOLINT(readability-identifier-naming): set in the scene
  engine::Ref<engine::GameObject> panel;  // NOLINT(readability-identifier-naming)
  /// Who speaks: the name tag's object and its text.
  engine::Ref<engine::GameObject> _speaker;
  engine::Ref<engine::Text> _speakerText;
  /// The control whose press advances the conversation (the whole window).
  engine::Ref<engine::Button> _nextButton;

  void WriteState(engine::StateWriter& state) const override;

 protected:
  void Start() override;

 private:
  std::vector<std::string> scenarios2;  // NOLINT(readability-identifier-naming): the game's own names
  engine::Ref<engine::Text> uiText;     // NOLINT(readability-identifier-naming)
  int currentLine = 0;                  // NOLINT(readability-identifier-naming)
  int flag = 0;                         // NOLINT(readability-identifier-naming)
};

class TalkEventScripts : public engine::Component {
 public:
  /// Arms (true) or disarms (false) the conversation of `scenarios`, spoken by `speakerName`.
  void StartIvent(bool flag, std::vector<std::string> scenarios,  // NOLINT(readability-identifier-naming)
                  std::string speakerName = "");
  /// Starts the armed conversation and disarms; nothing when none is armed.
  void AButton();  // NOLINT(readability-identifier-naming)
  bool IsArmed() const { return flag2; }

  /// Raised when AButton starts a conversation.
  engine::Event<> Started;  // NOLINT(readability-identifier-naming)

  engine::Ref<TalkController> textController;  // NOLINT(readability-identifier-naming): set in the scene
  /// The talk button: it shows while a conversation is armed, and starts it.
  engine::Ref<engine::Button> _talkButton;

 protected:
  void Start() override;

 private:
  void ShowButton();

  bool flag2 = false;                   // NOLINT(readability-identifier-naming)
  std::vector<std::string> scenarios2;  // NOLINT(readability-identifier-naming)
  std::string _speakerName;
};

}  // namespace larkmoor
