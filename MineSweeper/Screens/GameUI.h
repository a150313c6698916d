#pragma once
/// The Minesweeper game screen around the board: the running time (pauses left out), the mine
/// count, the flag-mode switch, the sound switch, pause and resume, and the end panels: the
/// game-over panel two seconds after a mine went off, the clear panel one second after the last
/// safe cell opened, with the time and the best time (a faster win is stored as the new best).
/// Restart and back to the top screen go through an interstitial when one is ready.
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "MineSweeper/IGameEventListener.h"
#include "MineSweeper/PlayTimer.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace fennick {
class AdMobInterstitial;
}

namespace minesweeper {

class MinePuzzleBoard;
class SoundToggle;

class GameUI final : public engine::Component, public IGameEventListener {
 public:
  /// Where the screen goes once the interstitial (if any) has closed.
  enum class ResultState : std::int32_t { Restart = 0, Top = 1 };
  /// What the screen shows.
  enum class PlayState : std::int32_t { Playing = 0, Paused = 1, Won = 2, Lost = 3 };

  static constexpr float GameOverPanelDelay = 2.0f;
  static constexpr float GameClearPanelDelay = 1.0f;

  // Set by the scene description.
  engine::Ref<engine::Text> _time;
  engine::Ref<engine::Text> _timeGameOver;
  engine::Ref<engine::Text> _bestTime;
  engine::Ref<engine::Text> _mineText;
  engine::Ref<engine::GameObject> _pausePanel;
  engine::Ref<engine::GameObject> _gameClearPanel;
  engine::Ref<engine::GameObject> _gameOverPanel;
  /// Shown on the clear panel when the win set a new best time.
  engine::Ref<engine::GameObject> _newBestBadge;
  engine::Ref<engine::Button> _flagOn;
  engine::Ref<engine::Button> _flagOff;
  engine::Ref<SoundToggle> _soundToggle;
  engine::Ref<engine::Button> _pauseButton;
  engine::Ref<engine::Button> _resumeButton;
  /// The panels' restart and back-to-top buttons (each panel has its own).
  std::vector<engine::Ref<engine::Button>> _restartButtons;
  std::vector<engine::Ref<engine::Button>> _topButtons;
  engine::Ref<MinePuzzleBoard> _minePuzzleBoard;
  engine::Ref<fennick::AdMobInterstitial> _interstitial;

  void FlagModeOn();
  void FlagModeOff();
  void Pause();
  void Resume();
  void Restart();
  void GoTop();

  PlayState State() const { return _state; }
  /// The play time shown now, in milliseconds.
  int PlayTime() const { return _playTime; }
  bool IsLeaving() const { return _leaving; }

  void OnEvent(EVENT_TYPE eventType, engine::Component* sender, const std::any& param) override;
  /// {"playTimeMs", "mines", "state": "playing" | "paused" | "won" | "lost"}
  void WriteState(engine::StateWriter& state) const override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  static std::int64_t NowMs();
  void ShowPlayTime();
  void Won();
  void Leave(ResultState target);
  void GoOn();
  engine::Routine ShowPanelLater(float seconds, bool won);

  PlayTimer _timer;
  int _playTime = 0;
  int _shownSecond = -1;
  PlayState _state = PlayState::Playing;
  ResultState _resultState = ResultState::Restart;
  bool _leaving = false;
};

}  // namespace minesweeper
