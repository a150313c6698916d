#pragma once
/// The town's game log: every GameLogArgs published on the message broker, and every line
/// written through AddLog, becomes a line at the end of the list, in arrival order. Lines that
/// were left for the log while there was none (the other world's) come first. The subscription
/// ends with the presenter, so a line published after the town was left never reaches it.
/// Lines are not saved and never removed while the scene lives.
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Larkmoor/Common/GameLog/GameLogView.h"
#include "Larkmoor/Common/GameLog/IGameLog.h"

namespace shared {
class Localize;
}

namespace larkmoor {

class GameLogPresenter : public engine::Component, public IGameLog {
 public:
  /// The message a line travels in.
  struct GameLogArgs {
    std::string messsage;  // NOLINT(readability-identifier-naming): the game's own field name
  };
  /// The template of a line: an object carrying a GameLogContentPresenter.
  static constexpr const char* ContentPath = "GameLog/GameLogContent";

  void AddLog(const std::string& messsage) override { CreateGameLog(messsage); }
  /// Publishes a line on the current runtime's broker (reaches the log when there is one).
  static void Publish(const std::string& messsage);
  /// How many lines the log holds.
  int LineCount() const { return _lineCount; }

  engine::Ref<GameLogView> _gameLogView;
  /// Turns the quest names of mission lines into the player's language when set.
  shared::Localize* _localize = nullptr;

  /// What a line shows: a mission line ("Mission:3:QuestGymnasiumをクリアしました") with its
  /// quest's name in the player's language, any other line as it is.
  static std::string Readable(const std::string& line, shared::Localize* localize);

  /// The line template: a row of caption-sized navy text.
  static engine::GameObject* BuildContent(engine::Transform* parent);

 protected:
  void Awake() override;
  void Start() override;

 private:
  /// Appends a copy of the template named "log" under the view's Content; without the template
  /// the line is dropped.
  void CreateGameLog(const std::string& messsage);

  int _lineCount = 0;
};

/// One line of the log.
class GameLogContentPresenter : public engine::Component {
 public:
  void SetText(const std::string& text);

  engine::Ref<GameLogContentView> _view;
};

/// The button that opens the game log's window.
class GameLogController : public engine::Component {
 public:
  void Start() override;

  engine::Ref<engine::Button> _openButton;
  engine::Ref<engine::GameObject> gameLogViewer;  // NOLINT(readability-identifier-naming): the game's own name
};

}  // namespace larkmoor
