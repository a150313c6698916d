/*
 * Arms a conversation behind the talk button and shows it line by line. StartIvent stores the
 * lines and brings up the button; AButton hands them to TalkController::StartText, which copies
 * them and opens the window; Click then steps on. currentLine is the index of the next line, one
 * ahead of the screen, since TextUpdate raises it after showing.
 */
#include "Larkmoor/InGame/NPC/TalkController.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/StateWriter.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Packages/Reactive/Observable.h"

namespace larkmoor {

void TalkController::Start() {
  if (!_nextButton) return;
  reactive::FromEvent(_nextButton->OnClick()).Subscribe([this] { Click(); }).AddTo(*this);
}

void TalkController::StartText(const std::vector<std::string>& scenarios, const std::string& speakerName) {
  if (scenarios.empty()) return;
  if (_speakerText) _speakerText->SetText(speakerName);
  if (_speaker && _speaker->ActiveSelf() == speakerName.empty()) _speaker->SetActive(!speakerName.empty());
  flag = 1;
  currentLine = 0;
  scenarios2 = scenarios;
  uiText = message;
  if (panel) panel->SetActive(true);
  // Click hid the text object when the last conversation closed.
  if (uiText) uiText->GetGameObject().SetActive(true);
  TextUpdate();
}

void TalkController::Click() {
  if (flag != 1) return;
  if (currentLine < static_cast<int>(scenarios2.size())) {
    TextUpdate();
    return;
  }
  if (uiText) uiText->GetGameObject().SetActive(false);
  if (panel) panel->SetActive(false);
  flag = 0;
}

void TalkController::TextUpdate() {
  if (currentLine < 0 || currentLine >= static_cast<int>(scenarios2.size())) return;
  if (uiText) uiText->SetText(scenarios2[currentLine]);
  ++currentLine;
}

void TalkController::WriteState(engine::StateWriter& state) const {
  state.Bool("talking", flag == 1);
  // The line on screen: the one before the next.
  state.Int("line", flag == 1 ? currentLine - 1 : -1);
  // Still the last conversation's count after it closes, as Click does not clear scenarios2.
  state.Int("lines", static_cast<int>(scenarios2.size()));
}

void TalkEventScripts::Start() {
  if (_talkButton) reactive::FromEvent(_talkButton->OnClick()).Subscribe([this] { AButton(); }).AddTo(*this);
  ShowButton();
}

void TalkEventScripts::StartIvent(bool flag, std::vector<std::string> scenarios, std::string speakerName) {
  flag2 = flag;
  scenarios2 = std::move(scenarios);
  _speakerName = std::move(speakerName);
  ShowButton();
}

void TalkEventScripts::AButton() {
  if (!flag2) return;
  if (textController) textController->StartText(scenarios2, _speakerName);
  // Disarmed before Started is raised, so a listener that arms the next conversation at once is
  // not undone.
  flag2 = false;
  ShowButton();
  Started.Raise();
}

void TalkEventScripts::ShowButton() {
  if (!_talkButton) return;
  engine::GameObject& button = _talkButton->GetGameObject();
  if (button.ActiveSelf() != flag2) button.SetActive(flag2);
}

}  // namespace larkmoor
