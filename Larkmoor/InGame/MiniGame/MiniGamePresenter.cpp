/*
 * Translates the window's texts, connects its two buttons and carries out the answer. Start ties
 * both subscriptions to the presenter, and Yes stores its data before it asks for the scene
 * change.
 */
#include "Larkmoor/InGame/MiniGame/MiniGamePresenter.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Larkmoor/Common/GameData.h"
#include "Larkmoor/InGame/Scene/GameScenePresenter.h"
#include "Packages/Reactive/Observable.h"
#include "Shared/Localize.h"

namespace larkmoor {

void MiniGameView::Awake() {
  if (!_localize) return;
  for (engine::Text* text : {_dialogText.Get(), _yesButtonText.Get(), _noButtonText.Get()}) {
    // The text set in the scene is itself the key, so a second run would look up the translated
    // text instead.
    if (text) text->SetText(_localize->GetText(text->GetText()));
  }
}

void MiniGamePresenter::Start() {
  if (!_view) return;
  if (_view->_yesButton) reactive::FromEvent(_view->_yesButton->OnClick()).Subscribe([this] { Yes(); }).AddTo(*this);
  if (_view->_noButton) reactive::FromEvent(_view->_noButton->OnClick()).Subscribe([this] { No(); }).AddTo(*this);
}

void MiniGamePresenter::Yes() {
  GameData* gameData = GameData::Instance();
  if (gameData && _playerCharacter) gameData->SetLastPosition(_playerCharacter->GetTransform().Position());
  if (gameData) gameData->SetGameState(GameSceneState::MiniGame);
  // Each link is checked by itself, so a missing loading view does not stop the scene change.
  if (_view && _view->_loadingView) _view->_loadingView->SetActive(true);
  if (_gameScenePresenter) _gameScenePresenter->TransitScene(_scenePath).Forget(_gameScenePresenter.Get());
}

void MiniGamePresenter::No() {
  GetGameObject().SetActive(false);
}

}  // namespace larkmoor
