#pragma once
/// The root of the match scene "Gomoku/Scenes/Main": it starts the match music, lets the
/// computer move in a single-player match, and hands a decided match to the result.
///
/// The computer searches on a worker thread, so a frame never waits for it: the answer is placed
/// in the first frame update that finds it ready. In a headless run, whose frames are simulated
/// at a fixed rate, the frame takes the answer at once instead, so that scripts and tests replay
/// the same game every time.
#include <cstdint>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Gomoku/Match/ComputerTurn.h"

namespace gomoku {

class BoardPresenter;
class GomokuAI;
class GomokuResultPresenter;
class GomokuSoundManager;
class Level;
class MenuPresenter;
class TurnIndicatorPresenter;

class GameScene : public engine::Component {
 public:
  enum class GameState : std::int32_t { Init = 0, Game = 1, Result = 2 };

  engine::Ref<Level> _level;
  engine::Ref<GomokuResultPresenter> _resultPresenter;
  engine::Ref<MenuPresenter> _menu;
  engine::Ref<BoardPresenter> _boardPresenter;
  engine::Ref<TurnIndicatorPresenter> _turnIndicator;

  void Construct(GomokuSoundManager& sound, GomokuAI& ai) {
    _sound = &sound;
    _ai = &ai;
  }

  GameState State() const { return _gameState; }
  /// The computer's search is running.
  bool ComputerThinking() const { return _computer.IsThinking(); }
  /// Whether a frame waits for the computer's answer (headless runs) or picks it up when ready.
  void SetWaitForComputer(bool wait) { _waitForComputer = wait; }

  /// {"toMove": "black" | "white", "computerThinking", "result": "none" | "black" | "white" | "tie"}
  void WriteState(engine::StateWriter& state) const override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ChangeState(GameState state);
  void ComputerMoves();
  bool Decided() const;

  GomokuSoundManager* _sound = nullptr;
  GomokuAI* _ai = nullptr;
  GameState _gameState = GameState::Init;
  ComputerTurn _computer;
  bool _waitForComputer = false;
};

}  // namespace gomoku
