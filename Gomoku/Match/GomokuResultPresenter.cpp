/*
 * Presents the outcome of a decided match in two steps and lets the person switch between the
 * window and the final position. ShowResult fills in the window while it is hidden and restarts
 * the timer; Update then reveals it after the delay. From there OnBoard and ShowAgain only swap
 * _root and _resultBoardView, so the state and the window's contents stay as they were. Leaving
 * the match is passed to _leaver.
 */
#include "Gomoku/Match/GomokuResultPresenter.h"

#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Gomoku/GomokuSoundConstants.h"
#include "Gomoku/IGameSettings.h"
#include "Gomoku/Localize/Localize.h"
#include "Gomoku/Match/TitleLeaver.h"
#include "Gomoku/Sound/GomokuSoundManager.h"

namespace gomoku {

void GomokuResultView::Show(Result result, Localize& localize) {
  _shown = result;
  const char* title = "ResultTie";
  if (result == Result::BlackWin) title = "ResultBlackWin";
  if (result == Result::WhiteWin) title = "ResultWhiteWin";
  if (_titleText) _titleText->SetText(localize.GetText(title));
  const bool tie = result == Result::Tie;
  // The winner's stone in the middle; for a draw both, side by side.
  auto place = [tie](engine::GameObject* stone, bool shown, float tieOffset) {
    if (stone == nullptr) return;
    stone->SetActive(shown);
    if (auto* rect = stone->GetComponent<engine::RectTransform>()) {
      // Only x is changed; y stays as laid out. A tie puts black at -80 and white at 80, while a
      // win puts both at 0 with the loser's stone hidden.
      rect->SetAnchoredPosition({tie ? tieOffset : 0, rect->AnchoredPosition().y});
    }
  };
  place(_blackStone.Get(), result == Result::BlackWin || tie, -80);
  place(_whiteStone.Get(), result == Result::WhiteWin || tie, 80);
}

void GomokuResultPresenter::Awake() {
  if (_view && _view->_okButton) _view->_okButton->OnClick().Add([this] { OnOk(); });
  if (_view && _view->_boardButton) _view->_boardButton->OnClick().Add([this] { OnBoard(); });
  if (_root) _root->SetActive(false);
  if (_resultBoardView) _resultBoardView->SetActive(false);
}

void GomokuResultPresenter::ShowResult(GameResult result) {
  _result = result;
  _started = true;
  elapsedTime = 0;
  _state = ResultState::State_ResultStart;
  if (_root) _root->SetActive(true);
  // The root comes on at once and the window stays off, so the touch guard already holds back
  // presses during the delay.
  if (_view && _view->_window) _view->_window->SetActive(false);
  for (auto* hidden : {_menuButton.Get(), _undoButton.Get(), _arrowPad.Get()}) {
    if (hidden != nullptr) hidden->SetActive(false);
  }
  if (_sound != nullptr) _sound->PlayBGM(GomokuSoundConstants::BGMName_Result, false);
  if (_view && _localize) {
    _view->Show(PictureFor(result), *_localize);
    // Against the computer the window also says who that colour was.
    if (_view->_subtitleText) {
      const bool single = _settings != nullptr && _settings->GameMod() == GameMod::Single;
      const bool decided = result == GameResult::BlackWin || result == GameResult::WhiteWin;
      _view->_subtitleText->GetGameObject().SetActive(single && decided);
      if (single && decided) {
        // True when the winning colour is the person's. If white wins and the person plays white,
        // both sides are false, so they are equal and the text is "ResultYouWin".
        const bool personWon = (result == GameResult::BlackWin) == _settings->PlayerIsBlack();
        _view->_subtitleText->SetText(_localize->GetText(personWon ? "ResultYouWin" : "ResultComputerWins"));
      }
    }
  }
}

GomokuResultView::Result GomokuResultPresenter::PictureFor(GameResult result) const {
  switch (result) {
    case GameResult::BlackWin:
      return GomokuResultView::Result::BlackWin;
    case GameResult::WhiteWin:
      return GomokuResultView::Result::WhiteWin;
    // GameResult::None also ends here and is shown as a tie.
    default:
      return GomokuResultView::Result::Tie;
  }
}

void GomokuResultPresenter::Update() {
  if (!_started) return;
  if (_state == ResultState::State_ResultStart) {
    elapsedTime += engine::Time::DeltaTime();
    // The delay has to be exceeded, not just reached. With showTime 2 and frames of 0.5 seconds,
    // the sum is 2.0 after four frames and the window opens on the fifth.
    if (elapsedTime > showTime) {
      if (_view && _view->_window) _view->_window->SetActive(true);
      _state = ResultState::State_ResultDialog;
    }
  } else if (_state == ResultState::State_ResultDialog) {
    elapsedTime = 0;
  }
}

bool GomokuResultPresenter::WindowShown() const {
  // OnBoard hides the root but leaves the window itself active, so the root has to be tested as
  // well to answer false while the board is being looked at.
  return _state == ResultState::State_ResultDialog && _root && _root->ActiveSelf() && _view && _view->_window &&
         _view->_window->ActiveSelf();
}

void GomokuResultPresenter::OnOk() {
  if (_leaver) _leaver->Leave(true);
}

void GomokuResultPresenter::OnBoard() {
  if (_sound != nullptr) _sound->PlaySE(GomokuSoundConstants::SEName_Decision, false);
  if (_root) _root->SetActive(false);
  // The touch guard has gone with the root, so the catcher takes its place to receive the press
  // that leads to ShowAgain.
  if (_resultBoardView) _resultBoardView->SetActive(true);
}

void GomokuResultPresenter::ShowAgain() {
  if (_resultBoardView) _resultBoardView->SetActive(false);
  if (_root) _root->SetActive(true);
}

void ResultBoardView::OnPointerDown(engine::PointerEventData&) {
  if (_presenter) _presenter->ShowAgain();
}

}  // namespace gomoku
