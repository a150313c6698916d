#pragma once
/// The end of a match: two seconds after the deciding stone the result window names the winning
/// colour (or a draw). OK leaves for the title through an interstitial, dropping the suspended
/// match; Board hides the window to look at the final position, and a press anywhere brings it
/// back. A touch guard keeps the board from taking presses meanwhile.
#include <cstdint>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/PointerEvents.h"
#include "Gomoku/GameResult.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace gomoku {

class GomokuSoundManager;
class IGameSettings;
class Localize;
class TitleLeaver;

/// The window and its pictures (captions in the device language).
class GomokuResultView : public engine::Component {
 public:
  /// The result pictures.
  enum class Result : std::int32_t {
    OnePlayerWin = 0,
    TwoPlayerWin = 1,
    CPUWin = 2,
    WhiteWin = 3,
    BlackWin = 4,
    Tie = 5
  };

  engine::Ref<engine::GameObject> _window;
  engine::Ref<engine::Text> _titleText;
  /// Who won, against the computer ("You win!", "The computer wins").
  engine::Ref<engine::Text> _subtitleText;
  engine::Ref<engine::GameObject> _blackStone;
  engine::Ref<engine::GameObject> _whiteStone;
  engine::Ref<engine::Button> _okButton;
  engine::Ref<engine::Button> _boardButton;

  void Show(Result result, Localize& localize);
  Result Shown() const { return _shown; }

 private:
  Result _shown = Result::Tie;
};

class GomokuResultPresenter : public engine::Component {
 public:
  enum class ResultState : std::int32_t { State_ResultStart = 0, State_ResultDialog = 1, State_ResultWait = 2 };

  float showTime = 2.0f;     // NOLINT(readability-identifier-naming)
  float elapsedTime = 0.0f;  // NOLINT(readability-identifier-naming)

  engine::Ref<GomokuResultView> _view;
  /// The whole presenter: touch guard and window.
  engine::Ref<engine::GameObject> _root;
  /// The final position with nothing over it but a catcher for the press that brings the window back.
  engine::Ref<engine::GameObject> _resultBoardView;
  /// What goes away with the result: the header's menu and undo buttons, the arrow pad.
  engine::Ref<engine::GameObject> _menuButton;
  engine::Ref<engine::GameObject> _undoButton;
  engine::Ref<engine::GameObject> _arrowPad;
  engine::Ref<Localize> _localize;
  engine::Ref<TitleLeaver> _leaver;

  void Construct(GomokuSoundManager& sound, IGameSettings& settings) {
    _sound = &sound;
    _settings = &settings;
  }

  /// Starts the result sequence.
  void ShowResult(GameResult result);
  ResultState State() const { return _state; }
  GameResult Result() const { return _result; }
  /// The window is up (not waiting, not hidden for the board).
  bool WindowShown() const;

  void OnOk();
  void OnBoard();
  /// The press on the final position: the window comes back as it was.
  void ShowAgain();

 protected:
  void Awake() override;
  void Update() override;

 private:
  GomokuResultView::Result PictureFor(GameResult result) const;

  GomokuSoundManager* _sound = nullptr;
  IGameSettings* _settings = nullptr;
  ResultState _state = ResultState::State_ResultWait;
  GameResult _result = GameResult::None;
  bool _started = false;
};

/// The final position's press catcher (full screen, transparent).
class ResultBoardView : public engine::Component, public engine::IPointerDownHandler {
 public:
  engine::Ref<GomokuResultPresenter> _presenter;
  void OnPointerDown(engine::PointerEventData& eventData) override;
};

}  // namespace gomoku
