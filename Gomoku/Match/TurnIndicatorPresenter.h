#pragma once
/// The panels that show whose turn it is: one per colour, the side to move highlighted, each
/// labelled with who plays it (the person or the computer; no label between two people).
#include <cstdint>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Gomoku/GameResult.h"
#include "Gomoku/ITurnIndicator.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Text;
}  // namespace engine

namespace gomoku {

class IGameSettings;
class Level;
class Localize;

/// One colour's panel.
class TurnUIView : public engine::Component {
 public:
  /// The label a panel carries.
  enum class PlayerType : std::int32_t { OnePlayer = 0, TwoPlayer = 1, Com = 2 };

  /// Faded while the other side is to move.
  engine::Ref<engine::CanvasGroup> _panel;
  /// Shown around the panel while its side is to move.
  engine::Ref<engine::GameObject> _highlight;
  engine::Ref<engine::Text> _label;

  void SetHighlighted(bool highlighted);
  bool Highlighted() const { return _highlighted; }
  void SetPlayerType(PlayerType type, Localize& localize);
  void HideLabel();

 private:
  bool _highlighted = false;
};

class TurnIndicatorPresenter : public engine::Component, public ITurnIndicator {
 public:
  engine::Ref<TurnUIView> _blackView;
  engine::Ref<TurnUIView> _whiteView;
  engine::Ref<Level> _level;
  engine::Ref<Localize> _localize;

  void Construct(IGameSettings& settings) { _settings = &settings; }

  void SwitchTurn(bool isBlack) override;
  /// A decided match: the winner's panel is highlighted (neither after a draw), since no one is
  /// to move any more.
  void ShowResult(GameResult result);

 protected:
  void Start() override;

 private:
  IGameSettings* _settings = nullptr;
};

}  // namespace gomoku
