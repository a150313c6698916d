/*
 * Runs one round of the game screen as a small state machine. Start wires the buttons, resets the
 * timer and enters Playing; from there Update keeps the clock moving, Pause and Resume switch
 * between Playing and Paused, and a GAMEOVER event from the game manager ends the round as Won or
 * Lost and starts a coroutine that shows the end panel. Restart and GoTop both pass through Leave,
 * which records the target from which GoOn picks the scene to load. The _leaving flag, once set,
 * stays set and blocks a second exit as well as Pause and Resume.
 */
#include "MineSweeper/Screens/GameUI.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/StateWriter.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "FennickFramework/Ad/AdMobInterstitial.h"
#include "FennickFramework/Ad/AdSequences.h"
#include "MineSweeper/MinePreferences.h"
#include "MineSweeper/MinePuzzleBoard.h"
#include "MineSweeper/MineSweeperConstants.h"
#include "MineSweeper/MineSweeperGameManager.h"
#include "MineSweeper/MineSweeperGameSettings.h"
#include "MineSweeper/Screens/SoundToggle.h"
#include "MineSweeper/Sound/MinePuzzleSoundManager.h"

namespace minesweeper {

namespace {

void GameScreenClick() {
  if (MinePuzzleSoundManager* sound = MinePuzzleSoundManager::Instance()) sound->MakeClickSound();
}

void ShowGamePiece(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void ShowGamePiece(const engine::Ref<engine::Button>& button, bool shown) {
  if (button) button->GetGameObject().SetActive(shown);
}

}  // namespace

// Rounds the engine's elapsed seconds to whole milliseconds, so 0.0166 s gives 17. The timer calls
// in this class take their time from here, which keeps them on one clock.
std::int64_t GameUI::NowMs() {
  return static_cast<std::int64_t>(std::llround(engine::Time::ElapsedTime() * 1000.0));
}

void GameUI::Awake() {
  MineSweeperGameSettings::Instance()->LoadOptions();
  if (_minePuzzleBoard) {
    // The handler looks the player up at each sound and captures nothing, so it depends neither on
    // this screen nor on a player existing when it is added.
    _minePuzzleBoard->SoundRequested().Add([](MineSound sound) {
      if (MinePuzzleSoundManager* player = MinePuzzleSoundManager::Instance()) player->MakeSound(sound);
    });
  }
}

void GameUI::Start() {
  // Goes through the normal switch, so the manager's flag mode and the two buttons agree from the
  // start.
  FlagModeOff();
  // _flagOn is visible while flag mode is on, so pressing it turns the mode off; _flagOff is the
  // reverse.
  if (_flagOn) _flagOn->OnClick().Add([this] { FlagModeOff(); });
  if (_flagOff) _flagOff->OnClick().Add([this] { FlagModeOn(); });
  if (_pauseButton) _pauseButton->OnClick().Add([this] { Pause(); });
  if (_resumeButton) _resumeButton->OnClick().Add([this] { Resume(); });
  for (const auto& button : _restartButtons) {
    if (button) button->OnClick().Add([this] { Restart(); });
  }
  for (const auto& button : _topButtons) {
    if (button) button->OnClick().Add([this] { GoTop(); });
  }

  if (_time) _time->SetText("00:00");
  if (_timeGameOver) _timeGameOver->SetText("00:00");
  if (_mineText) {
    char mines[16];
    std::snprintf(mines, sizeof mines, "%02d", _minePuzzleBoard ? _minePuzzleBoard->MineCount() : 0);
    _mineText->SetText(mines);
  }
  ShowGamePiece(_pausePanel, false);
  ShowGamePiece(_gameOverPanel, false);
  ShowGamePiece(_gameClearPanel, false);
  _timer.Start(NowMs());
  _playTime = 0;
  // Matches the 00:00 written above, so the text first changes when _playTime reaches 1000.
  _shownSecond = 0;
  _state = PlayState::Playing;

  if (_soundToggle) _soundToggle->UpdateSound();
  if (MineSweeperGameManager* manager = MineSweeperGameManager::Instance()) {
    manager->AddListener(EVENT_TYPE::GAMEOVER, this);
  }
}

void GameUI::Update() {
  if (_state != PlayState::Playing) return;
  _playTime = _timer.Measure(NowMs());
  ShowPlayTime();
}

void GameUI::ShowPlayTime() {
  // Written only when the shown second changes.
  const int second = _playTime / 1000;
  // With 61,500 ms the second is 61, and nothing more is written until 62,000.
  if (second == _shownSecond || !_time) return;
  _shownSecond = second;
  _time->SetText(FormatPlayTime(_playTime));
}

void GameUI::FlagModeOn() {
  GameScreenClick();
  if (MineSweeperGameManager* manager = MineSweeperGameManager::Instance()) manager->SetFlagMode(true);
  ShowGamePiece(_flagOn, true);
  ShowGamePiece(_flagOff, false);
}

void GameUI::FlagModeOff() {
  GameScreenClick();
  if (MineSweeperGameManager* manager = MineSweeperGameManager::Instance()) manager->SetFlagMode(false);
  ShowGamePiece(_flagOn, false);
  ShowGamePiece(_flagOff, true);
}

void GameUI::Pause() {
  if (_state != PlayState::Playing || _leaving) return;
  // Measured before the timer stops; Update returns early while paused, so it leaves _playTime at
  // this value until Resume.
  _playTime = _timer.Measure(NowMs());
  _timer.Pause(NowMs());
  _state = PlayState::Paused;
  ShowGamePiece(_pausePanel, true);
  GameScreenClick();
  if (MineSweeperGameManager* manager = MineSweeperGameManager::Instance()) {
    manager->SetPause(true);
    manager->PostNotification(EVENT_TYPE::PAUSE, this);
  }
}

void GameUI::Resume() {
  if (_state != PlayState::Paused || _leaving) return;
  _timer.Resume(NowMs());
  _state = PlayState::Playing;
  ShowGamePiece(_pausePanel, false);
  GameScreenClick();
  if (MineSweeperGameManager* manager = MineSweeperGameManager::Instance()) {
    manager->SetPause(false);
    manager->PostNotification(EVENT_TYPE::RESUME, this);
  }
}

// Accepts the first valid GAMEOVER of a round, even while paused, and ignores later ones because
// the state is then Won or Lost.
void GameUI::OnEvent(EVENT_TYPE eventType, engine::Component* /*sender*/, const std::any& param) {
  if (eventType != EVENT_TYPE::GAMEOVER || _state == PlayState::Won || _state == PlayState::Lost) return;
  // The pointer form of any_cast gives nullptr instead of throwing when param does not hold a
  // bool; such an event is dropped and the state stays as it was.
  const bool* won = std::any_cast<bool>(&param);
  if (won == nullptr) return;
  _playTime = _timer.Measure(NowMs());
  ShowPlayTime();
  if (_pauseButton) _pauseButton->SetInteractable(false);
  if (*won) {
    _state = PlayState::Won;
    // Fills in the times and the badge now, so they are ready when the clear panel appears.
    Won();
    StartCoroutine(ShowPanelLater(GameClearPanelDelay, true));
  } else {
    _state = PlayState::Lost;
    StartCoroutine(ShowPanelLater(GameOverPanelDelay, false));
  }
}

void GameUI::Won() {
  const int stored = MinePreferences::LoadBestTime();
  int best = stored;
  // Lower is better and a tie is not a new best: with 42,000 stored, 41,999 is saved and shows the
  // badge, while 42,000 leaves the stored time alone.
  const bool newBest = _playTime < stored;
  if (newBest) {
    best = _playTime;
    MinePreferences::SaveBestTime(_playTime);
  }
  if (_timeGameOver) _timeGameOver->SetText(FormatPlayTime(_playTime));
  if (_bestTime) _bestTime->SetText(FormatPlayTime(best));
  ShowGamePiece(_newBestBadge, newBest);
}

// Both arguments are taken by value, so they stay valid across the wait. The other end panel is
// hidden first, leaving one of the two visible.
engine::Routine GameUI::ShowPanelLater(float seconds, bool won) {
  co_await engine::WaitForSeconds(seconds);
  ShowGamePiece(won ? _gameOverPanel : _gameClearPanel, false);
  ShowGamePiece(won ? _gameClearPanel : _gameOverPanel, true);
}

void GameUI::Restart() {
  Leave(ResultState::Restart);
}

void GameUI::GoTop() {
  Leave(ResultState::Top);
}

void GameUI::Leave(ResultState target) {
  if (_leaving) return;
  _leaving = true;
  // Must be set before the interstitial call below, because GoOn reads it when the callback runs.
  _resultState = target;
  fennick::AdMobInterstitial* interstitial = _interstitial.Get();
  if (interstitial && interstitial->IsLoaded()) {
    if (MinePuzzleSoundManager* sound = MinePuzzleSoundManager::Instance()) sound->StopSound();
  }
  // The callback holds a Ref and tests it before use, so GoOn is not called if the screen is gone
  // by then.
  engine::Ref<GameUI> self = this;
  fennick::LeaveThroughInterstitial(interstitial, [self] {
    if (self) self->GoOn();
  });
}

// Clears the manager's pause and game-over flags before loading, since the manager carries its
// state from screen to screen and the next round would otherwise begin with them set.
void GameUI::GoOn() {
  MineSweeperGameManager* manager = MineSweeperGameManager::Instance();
  switch (_resultState) {
    case ResultState::Restart:
      if (manager) {
        manager->SetPause(false);
        manager->SetFlagMode(false);
        manager->SetGameOver(false);
      }
      engine::SceneManager::LoadScene(GameScenePath);
      return;
    case ResultState::Top:
      GameScreenClick();
      if (manager) {
        manager->SetPause(false);
        manager->SetGameOver(false);
      }
      engine::SceneManager::LoadScene(TopScenePath);
      return;
  }
  // Reached only if _resultState holds a value outside the enum, as both named cases return.
  throw std::out_of_range("Unknown Minesweeper result state " + std::to_string(static_cast<int>(_resultState)));
}

void GameUI::WriteState(engine::StateWriter& state) const {
  // Indexed by the value of PlayState, so the names must keep the enum's order: Won is 2 and gives
  // "won".
  static constexpr const char* States[] = {"playing", "paused", "won", "lost"};
  state.Int("playTimeMs", _playTime);
  state.Int("mines", _minePuzzleBoard ? _minePuzzleBoard->MineCount() : 0);
  state.String("state", States[static_cast<int>(_state)]);
}

}  // namespace minesweeper
