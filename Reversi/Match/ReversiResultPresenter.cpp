/*
 * Runs the end of a match as a small state machine: Show starts the delay, Update opens the window
 * when it has passed, and OK or Retry leaves for another scene. The chosen way out is kept in the
 * state while the interstitial step runs, and LoadTarget reads it afterwards. Looking at the board
 * only swaps which objects are visible and does not change the state.
 */
#include "Reversi/Match/ReversiResultPresenter.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/StateWriter.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "FennickFramework/Ad/AdSequences.h"
#include "FennickFramework/Sound/SoundManager.h"
#include "Reversi/Game/ButtonWiring.h"
#include "Reversi/Game/ReversiPictures.h"
#include "Reversi/Game/SoundConstants.h"
#include "Reversi/Match/ReversiTurnUIPresenter.h"
#include "Reversi/Scenes/ReversiScenes.h"

namespace reversi {

namespace {

std::string_view ResultPicture(Result result) {
  switch (result) {
    case Result::CPUWin:
      return pictures::CPUWin;
    case Result::WhiteWin:
      return pictures::WhiteWin;
    case Result::BlackWin:
      return pictures::BlackWin;
    case Result::YouWin:
      return pictures::YouWin;
    case Result::Tie:
      break;
  }
  // A tie and a value outside the enumeration both end here, so there is a picture in every case.
  return pictures::Tie;
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void ReversiResultPresenter::Start() {
  OnClick(_okButton, *this, [this] { PressOk(); });
  OnClick(_retryButton, *this, [this] { PressRetry(); });
  OnClick(_boardButton, *this, [this] { PressBoard(); });
}

void ReversiResultPresenter::Show(GameResult result, int darkCount, int lightCount) {
  _result = result;
  if (_blackScoreText) _blackScoreText->SetText(std::to_string(darkCount));
  if (_whiteScoreText) _whiteScoreText->SetText(std::to_string(lightCount));
  SetShown(_root, true);
  // The root is on but the window stays hidden during the delay, with the touch guard already up.
  SetShown(_window, false);
  SetShown(_touchGuard, true);
  SetShown(_boardView, false);
  // State and timer are set together, so the delay counts from this call.
  _state = ResultState::State_ResultStart;
  elapsedTime = 0;
  SetShown(_menuButton, false);
  SetShown(_passButton, false);
  if (_turnIndicator) _turnIndicator->Hide();
  if (auto* sound = fennick::SoundManager::Instance()) sound->PlayBGM(SoundConstants::BGMName_Result, false);
  // The picture is chosen while the window is still hidden, so it is in place when the window
  // opens.
  if (_resultImage) _resultImage->SetTexture(pictures::Localized(ResultPicture(ToWindowResult(result))));
}

void ReversiResultPresenter::Update() {
  if (_state == ResultState::State_ResultStart) {
    elapsedTime += engine::Time::DeltaTime();
    // The test is strict: with a delay of 2 s and frames of 0.5 s, the fourth frame reaches
    // exactly 2.0 and waits, and the fifth opens the window.
    if (elapsedTime > showTime) {
      SetShown(_window, true);
      _state = ResultState::State_ResultDialog;
    }
  } else if (_state == ResultState::State_ResultDialog) {
    elapsedTime = 0;
  }
}

bool ReversiResultPresenter::IsWindowShown() const {
  return _root && _root->ActiveInHierarchy() && _window && _window->ActiveInHierarchy();
}

void ReversiResultPresenter::PressOk() {
  PlaySE(SoundConstants::SEName_Decision);
  Leave(ResultState::State_TitleBack);
}

void ReversiResultPresenter::PressRetry() {
  PlaySE(SoundConstants::SEName_Decision);
  Leave(ResultState::State_Retry);
}

void ReversiResultPresenter::PressBoard() {
  PlaySE(SoundConstants::SEName_Decision);
  // The state stays at State_ResultDialog, so OK and Retry still work once the window is back.
  SetShown(_root, false);
  SetShown(_boardView, true);
}

void ReversiResultPresenter::ShowAgain() {
  // Without the board view on, a call does nothing; otherwise it could bring the window back after
  // the player has chosen to leave.
  if (!_boardView || !_boardView->ActiveSelf()) return;
  SetShown(_boardView, false);
  SetShown(_root, true);
}

void ReversiResultPresenter::Leave(ResultState target) {
  // Leaving is possible only from the open dialog. A press during the delay is ignored, and so is
  // a second press, because the first one has already changed the state.
  if (_state != ResultState::State_ResultDialog) return;
  SetShown(_root, false);
  _state = target;
  fennick::LeaveThroughInterstitial(_interstitial.Get(), [this] { LoadTarget(); });
}

void ReversiResultPresenter::LoadTarget() {
  const ResultState target = _state;
  // The target is copied and the state cleared before loading, so a repeated callback finds
  // State_None and loads nothing.
  _state = ResultState::State_None;
  if (target == ResultState::State_Retry) {
    engine::SceneManager::LoadScene(MainScenePath);
  } else if (target == ResultState::State_TitleBack) {
    engine::SceneManager::LoadScene(TitleScenePath);
  }
}

void ReversiResultPresenter::WriteState(engine::StateWriter& state) const {
  // None is handled before the conversion, as it stands for a match without a result yet.
  state.String("result", _result == GameResult::None ? "None" : ResultName(ToWindowResult(_result)));
}

void ResultBoardView::OnPointerDown(engine::PointerEventData& /*eventData*/) {
  if (_resultPresenter) _resultPresenter->ShowAgain();
}

}  // namespace reversi
