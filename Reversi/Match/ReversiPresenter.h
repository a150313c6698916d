#pragma once
/// The match's screen while it is played: the pass button (usable only when a person must pass),
/// the two disk counts, and the switch to the result once neither side can move.
#include <cstdint>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Reversi/Game/GameResult.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace reversi {

class ReversiGameManager;
class ReversiResultPresenter;

class ReversiPresenter : public engine::Component {
 public:
  enum class ReversiState : std::int32_t { InGame = 0, Result = 1 };

  ReversiState State() const { return _state; }
  GameResult Outcome() const { return _gameResult; }
  /// The pass button may be pressed now: the match goes on, a person has the turn and no move.
  bool CanPass() const;
  /// What the pass button does: the click sound and the person's pass.
  void PressPass();

  engine::Ref<ReversiGameManager> _gameManager;
  engine::Ref<engine::Button> _passButton;
  engine::Ref<engine::Text> _blackCountText;
  engine::Ref<engine::Text> _whiteCountText;
  engine::Ref<ReversiResultPresenter> _resultPresenter;

 protected:
  void Start() override;
  void Update() override;

 private:
  void ShowCount(engine::Text* text, int count, int& shown);

  ReversiState _state = ReversiState::InGame;
  GameResult _gameResult = GameResult::None;
  int _blackShown = -1;
  int _whiteShown = -1;
};

}  // namespace reversi
