/*
 * Labels the two colour panels once in Start from the play mode, then moves the highlight between
 * them. SwitchTurn lights exactly one side during play, and ShowResult replaces that with the
 * winner. Each panel applies its own highlight, fade and label, and skips the parts it does not
 * have.
 */
#include "Gomoku/Match/TurnIndicatorPresenter.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Text.h"
#include "Gomoku/IGameSettings.h"
#include "Gomoku/Level.h"
#include "Gomoku/Localize/Localize.h"

namespace gomoku {

void TurnUIView::SetHighlighted(bool highlighted) {
  _highlighted = highlighted;
  if (_highlight) _highlight->SetActive(highlighted);
  if (_panel) _panel->SetAlpha(highlighted ? 1.0f : 0.5f);
}

void TurnUIView::SetPlayerType(PlayerType type, Localize& localize) {
  if (!_label) return;
  // Between two people neither side is "you", so the label is hidden and no text is looked up.
  if (type == PlayerType::TwoPlayer) {
    HideLabel();
    return;
  }
  _label->SetText(localize.GetText(type == PlayerType::OnePlayer ? "TurnLabelYou" : "TurnLabelComputer"));
  _label->GetGameObject().SetActive(true);
}

void TurnUIView::HideLabel() {
  if (_label) _label->GetGameObject().SetActive(false);
}

void TurnIndicatorPresenter::Start() {
  if (_settings != nullptr && _localize && _blackView && _whiteView) {
    using Type = TurnUIView::PlayerType;
    switch (_settings->GameMod()) {
      case GameMod::Single: {
        const bool personBlack = _settings->PlayerIsBlack();
        _blackView->SetPlayerType(personBlack ? Type::OnePlayer : Type::Com, *_localize);
        _whiteView->SetPlayerType(personBlack ? Type::Com : Type::OnePlayer, *_localize);
        break;
      }
      case GameMod::Double:
        _blackView->SetPlayerType(Type::TwoPlayer, *_localize);
        _whiteView->SetPlayerType(Type::TwoPlayer, *_localize);
        break;
      // In other modes the labels stay as the scene has them.
      default:
        break;
    }
  }
  // Kept outside the block above, so the opening highlight appears even without settings or
  // localization.
  if (_level) SwitchTurn(_level->BlackTurn());
}

void TurnIndicatorPresenter::SwitchTurn(bool isBlack) {
  if (_blackView) _blackView->SetHighlighted(isBlack);
  if (_whiteView) _whiteView->SetHighlighted(!isBlack);
}

void TurnIndicatorPresenter::ShowResult(GameResult result) {
  if (_blackView) _blackView->SetHighlighted(result == GameResult::BlackWin);
  if (_whiteView) _whiteView->SetHighlighted(result == GameResult::WhiteWin);
}

}  // namespace gomoku
