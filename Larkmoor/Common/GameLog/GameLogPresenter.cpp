/*
 * Turns log messages into rows of a scrolling list. Awake subscribes to the broker and Start
 * collects the lines left waiting elsewhere; both paths, like a direct AddLog, end in
 * CreateGameLog, which copies the row template, fills it with the text from Readable and scrolls
 * down to it. GameLogController is separate and only opens the window.
 */
#include "Larkmoor/Common/GameLog/GameLogPresenter.h"

#include <string_view>

#include "Engine/Core/GameObject.h"
#include "Engine/Resources/Resources.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiTheme.h"
#include "Engine/UI/VerticalLayoutGroup.h"
#include "Larkmoor/Common/PendingGameLog.h"
#include "Larkmoor/Common/Ui/UiFactory.h"
#include "Packages/Reactive/MessageBroker.h"
#include "Packages/Reactive/Observable.h"
#include "Shared/Localize.h"

namespace larkmoor {

using engine::UiTheme;

void GameLogPresenter::Publish(const std::string& messsage) {
  reactive::MessageBroker::Default().Publish(GameLogArgs{messsage});
}

void GameLogPresenter::Awake() {
  // The handler captures a bare `this`, so AddTo has to end the subscription with the component;
  // otherwise a later line would call into a destroyed presenter.
  reactive::MessageBroker::Default()
      .Receive<GameLogArgs>()
      .Subscribe([this](const GameLogArgs& args) { CreateGameLog(args.messsage); })
      .AddTo(*this);
  if (_gameLogView && _gameLogView->CloseButton) {
    reactive::FromEvent(_gameLogView->CloseButton->OnClick())
        .Subscribe([this] {
          // The window is only deactivated, so its rows and the line count survive closing.
          if (_gameLogView) _gameLogView->GetGameObject().SetActive(false);
        })
        .AddTo(*this);
  }
}

void GameLogPresenter::Start() {
  // What was cleared where there is no log (the other world) is told here, once.
  if (auto* pending = PendingGameLog::Instance()) {
    for (const std::string& line : pending->Take()) CreateGameLog(line);
  }
}

void GameLogPresenter::CreateGameLog(const std::string& messsage) {
  auto prefab = engine::Resources::Load<engine::Prefab>(ContentPath);
  // This exit comes before the count is raised, so LineCount counts just the rows that were made.
  if (!prefab || !_gameLogView || !_gameLogView->Content) return;
  engine::GameObject* entry = engine::Instantiate(*prefab, _gameLogView->Content.Get());
  entry->SetName("log");
  entry->GetTransform().SetLocalScale(engine::Vector3(1.0f));
  if (auto* presenter = entry->GetComponent<GameLogContentPresenter>())
    presenter->SetText(Readable(messsage, _localize));
  ++_lineCount;
  // The newest line is the one to read: lay the list out now and keep it scrolled to its end.
  if (auto* layout = _gameLogView->Content->GetGameObject().GetComponent<engine::VerticalLayoutGroup>())
    layout->Apply();
  if (auto* scroll = _gameLogView->_scrollRect.Get()) scroll->SetVerticalNormalizedPosition(0.0f);
}

std::string GameLogPresenter::Readable(const std::string& line, shared::Localize* localize) {
  static constexpr std::string_view Head = "Mission:";
  static constexpr std::string_view Tail = "をクリアしました";
  if (!localize || !line.starts_with(Head) || !line.ends_with(Tail)) return line;
  // The search starts behind the head's own colon. In "Mission:3:QuestGymnasiumをクリアしました" the head
  // takes bytes 0 to 7, so the colon found is the one at 9, after the number.
  const std::size_t nameStart = line.find(':', Head.size());
  if (nameStart == std::string::npos || nameStart + 1 > line.size() - Tail.size()) return line;
  // Lengths are in bytes: that line has 48 in UTF-8 and its tail 24, so 48 - 24 - 9 - 1 = 14, the
  // length of "QuestGymnasium".
  const std::string name = line.substr(nameStart + 1, line.size() - Tail.size() - nameStart - 1);
  return line.substr(0, nameStart + 1) + localize->GetText(name) + std::string(Tail);
}

engine::GameObject* GameLogPresenter::BuildContent(engine::Transform* parent) {
  auto* root = engine::GameObject::Create("log", parent);
  root->AddComponent<engine::RectTransform>()->Place({0.5f, 1}, {0, 0}, {560, 84});
  // Two lines at most: a cleared mission's line is a long one.
  auto* text = ui::Label(root->GetTransform(), "Text", "", UiTheme::CaptionSize, UiTheme::Navy);
  text->SetAlignment(engine::TextAnchor::MiddleLeft);
  text->SetWrap(true);
  auto* view = root->AddComponent<GameLogContentView>();
  view->Text = text;
  // CreateGameLog looks for this component on each copy; without it the row would stay blank.
  root->AddComponent<GameLogContentPresenter>()->_view = view;
  return root;
}

void GameLogContentPresenter::SetText(const std::string& text) {
  if (_view && _view->Text) _view->Text->SetText(text);
}

void GameLogController::Start() {
  if (!_openButton) return;
  reactive::FromEvent(_openButton->OnClick())
      .Subscribe([this] {
        if (gameLogViewer) gameLogViewer->SetActive(true);
      })
      .AddTo(*this);
}

}  // namespace larkmoor
