/*
 * Drives the match from its start to its result. In the Game state, Update looks for a decided
 * match, lets the computer act in a single-player match, and looks again, so that a deciding
 * computer move reaches the result in the same frame. ChangeState is the only place that sets the
 * state, and once it is Result, Update returns at once, so the result sequence is not started
 * again.
 */
#include "Gomoku/Match/GameScene.h"

#include "Engine/Core/Debug.h"
#include "Engine/Core/StateWriter.h"
#include "Engine/Platform/Application.h"
#include "Gomoku/GameMod.h"
#include "Gomoku/GomokuSoundConstants.h"
#include "Gomoku/Level.h"
#include "Gomoku/Match/BoardPresenter.h"
#include "Gomoku/Match/GomokuResultPresenter.h"
#include "Gomoku/Match/MenuPresenter.h"
#include "Gomoku/Match/TurnIndicatorPresenter.h"
#include "Gomoku/Sound/GomokuSoundManager.h"

namespace gomoku {
namespace {

const char* GameStateName(GameScene::GameState state) {
  switch (state) {
    case GameScene::GameState::Init:
      return "Init";
    case GameScene::GameState::Game:
      return "Game";
    case GameScene::GameState::Result:
      return "Result";
  }
  return "?";
}

}  // namespace

void GameScene::Awake() {
  // This sets the default, so SetWaitForComputer has to be called after Awake to last.
  _waitForComputer = engine::Application::IsHeadless();
}

void GameScene::Start() {
  if (_sound != nullptr) _sound->PlayBGM(GomokuSoundConstants::BGMName_Game, true);
  ChangeState(GameState::Game);
}

bool GameScene::Decided() const {
  return _level && _level->GetGameResult() != GameResult::None;
}

void GameScene::Update() {
  if (_gameState != GameState::Game || !_level) return;
  if (Decided()) {
    ChangeState(GameState::Result);
    return;
  }
  if (_level->GetGameMod() == GameMod::Single) ComputerMoves();
  if (Decided()) ChangeState(GameState::Result);
}

void GameScene::ComputerMoves() {
  Level& level = *_level;
  if (_computer.IsThinking()) {
    // _ai can be dereferenced here, because a search is begun only after the null check further
    // down.
    const std::optional<StagePoint> answer = _computer.TryTake(*_ai, _waitForComputer);
    if (!answer) return;
    // A position that changed meanwhile (it cannot from the screens) gets a fresh search.
    if (_computer.Stage() == level.StageNotes() && _computer.BlackTurn() == level.BlackTurn()) {
      level.PlayComputerMove(*answer);
      return;
    }
  }
  // Also reached after an outdated answer was dropped. If it is then the person's turn, no new
  // search is started.
  if (!level.IsCPUTurn() || _ai == nullptr) return;
  StagePoint opening;
  // An opening move supplied by the level is played directly, without starting a search.
  if (level.TryGetComputerOpening(opening)) {
    level.PlayComputerMove(opening);
    return;
  }
  _computer.Begin(level.StageNotes(), level.BlackTurn(), *_ai);
  // When frames wait, the answer is taken in this same call, so the computer replies in the frame
  // that began the search.
  if (!_waitForComputer) return;
  if (const std::optional<StagePoint> answer = _computer.TryTake(*_ai, true)) level.PlayComputerMove(*answer);
}

void GameScene::ChangeState(GameState state) {
  _gameState = state;
  engine::Debug::Log(std::string("ChangeState ") + GameStateName(state));
  if (state != GameState::Result) return;
  // The search is ended first, so no worker is still running while the result is presented.
  _computer.Cancel();
  if (_menu) _menu->Close();
  if (_boardPresenter) _boardPresenter->ShowFinalPosition();
  if (_turnIndicator && _level) _turnIndicator->ShowResult(_level->GetGameResult());
  if (_resultPresenter && _level) _resultPresenter->ShowResult(_level->GetGameResult());
}

void GameScene::OnDestroy() {
  _computer.Cancel();
}

void GameScene::WriteState(engine::StateWriter& state) const {
  if (!_level) return;
  const Level& level = *_level;
  state.String("toMove", level.BlackTurn() ? "black" : "white");
  state.Bool("computerThinking", _computer.IsThinking());
  const char* result = "none";
  switch (level.GetGameResult()) {
    case GameResult::BlackWin:
      result = "black";
      break;
    case GameResult::WhiteWin:
      result = "white";
      break;
    case GameResult::Tie:
      result = "tie";
      break;
    case GameResult::None:
      break;
  }
  state.String("result", result);
}

}  // namespace gomoku
