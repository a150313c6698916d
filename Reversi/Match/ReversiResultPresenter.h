#pragma once
/// The end of a match: two seconds after the last move the result window opens with its picture
/// (you win, the computer wins, black wins, white wins, a tie) and three buttons: OK back to the
/// title, Retry for a new match with the same settings, and Board, which hides the window to
/// show the final position until the screen is touched again. Both ways out pass through an
/// interstitial when one is loaded.
#include <cstdint>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/PointerEvents.h"
#include "Reversi/Game/GameResult.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
namespace fennick {
class AdMobInterstitial;
}

namespace reversi {

class ReversiTurnUIPresenter;

class ReversiResultPresenter : public engine::Component {
 public:
  enum class ResultState : std::int32_t {
    State_None = 0,          // NOLINT(readability-identifier-naming)
    State_ResultStart = 1,   // NOLINT(readability-identifier-naming)
    State_ResultDialog = 2,  // NOLINT(readability-identifier-naming)
    State_ResultWait = 3,    // NOLINT(readability-identifier-naming)
    State_TitleBack = 4,     // NOLINT(readability-identifier-naming)
    State_Retry = 5,         // NOLINT(readability-identifier-naming)
    State_Done = 6,          // NOLINT(readability-identifier-naming)
  };

  /// Starts the result sequence for `result`, the final counts shown in the window.
  void Show(GameResult result, int darkCount, int lightCount);
  /// From the board view: the window comes back.
  void ShowAgain();
  void PressOk();
  void PressRetry();
  void PressBoard();

  ResultState State() const { return _state; }
  GameResult Received() const { return _result; }
  /// The result window is on screen.
  bool IsWindowShown() const;

  /// {"result": "None" before the end, then "CPUWin" | "WhiteWin" | "BlackWin" | "Tie" | "YouWin"}.
  void WriteState(engine::StateWriter& state) const override;

  /// Seconds between the last move and the window.
  float showTime = 2.0f;     // NOLINT(readability-identifier-naming)
  float elapsedTime = 0.0f;  // NOLINT(readability-identifier-naming)

  /// What shows while the result is up: the touch guard and the window.
  engine::Ref<engine::GameObject> _root;
  engine::Ref<engine::GameObject> _touchGuard;
  engine::Ref<engine::GameObject> _window;
  engine::Ref<engine::Image> _resultImage;
  engine::Ref<engine::Text> _blackScoreText;
  engine::Ref<engine::Text> _whiteScoreText;
  engine::Ref<engine::Button> _okButton;
  engine::Ref<engine::Button> _retryButton;
  engine::Ref<engine::Button> _boardButton;
  /// The final board's view: a touch anywhere on it brings the window back.
  engine::Ref<engine::GameObject> _boardView;
  /// Hidden when the result comes: the header's menu and pass buttons and the turn indicator.
  engine::Ref<engine::GameObject> _menuButton;
  engine::Ref<engine::GameObject> _passButton;
  engine::Ref<ReversiTurnUIPresenter> _turnIndicator;
  engine::Ref<fennick::AdMobInterstitial> _interstitial;

 protected:
  void Start() override;
  void Update() override;

 private:
  void Leave(ResultState target);
  void LoadTarget();

  ResultState _state = ResultState::State_None;
  GameResult _result = GameResult::None;
};

/// The board view's touch surface: a press anywhere on it brings the result window back.
class ResultBoardView : public engine::Component, public engine::IPointerDownHandler {
 public:
  void OnPointerDown(engine::PointerEventData& eventData) override;
  engine::Ref<ReversiResultPresenter> _resultPresenter;
};

}  // namespace reversi
