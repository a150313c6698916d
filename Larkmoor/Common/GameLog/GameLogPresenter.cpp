#include "Larkmoor/Common/GameLog/GameLogPresenter.h"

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

namespace larkmoor {

using engine::UiTheme;

void GameLogPresenter::Publish(const std::string& messsage) {
  reactive::MessageBroker::Default().Publish(GameLogArgs{messsage});
}

void GameLogPresenter::Awake() {
  reactive::MessageBroker::Default()
      .Receive<GameLogArgs>()
      .Subscribe([this](const GameLogArgs& args) { CreateGameLog(args.messsage); })
      .AddTo(*this);
  if (_gameLogView && _gameLogView->CloseButton) {
    reactive::FromEvent(_gameLogView->CloseButton->OnClick())
        .Subscribe([this] {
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
  if (!prefab || !_gameLogView || !_gameLogView->Content) return;
  engine::GameObject* entry = engine::Instantiate(*prefab, _gameLogView->Content.Get());
  entry->SetName("log");
  entry->GetTransform().SetLocalScale(engine::Vector3(1.0f));
  if (auto* presenter = entry->GetComponent<GameLogContentPresenter>()) presenter->SetText(messsage);
  ++_lineCount;
  // The newest line is the one to read: lay the list out now and keep it scrolled to its end.
  if (auto* layout = _gameLogView->Content->GetGameObject().GetComponent<engine::VerticalLayoutGroup>())
    layout->Apply();
  if (auto* scroll = _gameLogView->_scrollRect.Get()) scroll->SetVerticalNormalizedPosition(0.0f);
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
