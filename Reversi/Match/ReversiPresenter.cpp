/*
 * Reads the manager's board each frame and brings the pass button and the disk counts into line
 * with it. When the board reports the end, it decides the result, hands it to the result presenter
 * once and then stops updating. Passing goes the other way, from PressPass to the manager's
 * PlayerPass.
 */
#include "Reversi/Match/ReversiPresenter.h"

#include <string>

#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Reversi/Game/ButtonWiring.h"
#include "Reversi/Game/ReversiGameSettings.h"
#include "Reversi/Game/SoundConstants.h"
#include "Reversi/Match/ReversiGameManager.h"
#include "Reversi/Match/ReversiResultPresenter.h"

namespace reversi {

void ReversiPresenter::Start() {
  OnClick(_passButton, *this, [this] { PressPass(); });
}

bool ReversiPresenter::CanPass() const {
  const ReversiGameManager* manager = _gameManager.Get();
  if (_state != ReversiState::InGame || manager == nullptr) return false;
  const Board& board = manager->GetBoard();
  // A computer side without a move gives false here, because the manager passes for it.
  return !board.IsEnd() && !manager->IsAITurn() && !board.CanMove();
}

void ReversiPresenter::PressPass() {
  // The rule is checked again at the press, since the button's state dates from the last Update
  // and other code can call this too.
  if (!CanPass()) return;
  PlaySE(SoundConstants::SEName_Decision);
  if (_gameManager) _gameManager->PlayerPass();
}

void ReversiPresenter::Update() {
  if (_state != ReversiState::InGame) return;
  ReversiGameManager* manager = _gameManager.Get();
  if (manager == nullptr) return;
  const Board& board = manager->GetBoard();
  if (_passButton) {
    const bool usable = CanPass();
    if (_passButton->Interactable() != usable) _passButton->SetInteractable(usable);
  }
  // The counts are shown before the test for the end, so the last move's disks are included.
  ShowCount(_blackCountText.Get(), board.Count(Player::Dark), _blackShown);
  ShowCount(_whiteCountText.Get(), board.Count(Player::Light), _whiteShown);
  if (!board.IsEnd()) return;
  // Leaving InGame first makes this branch run once; later frames return at the top.
  _state = ReversiState::Result;
  const ReversiGameSettings* settings = ReversiGameSettings::Instance();
  _gameResult =
      DecideResult(board.Balance(Player::Dark), settings != nullptr ? settings->GameMode : GamePlayMode::PlayerVSAI);
  if (_resultPresenter) _resultPresenter->Show(_gameResult, board.Count(Player::Dark), board.Count(Player::Light));
}

void ReversiPresenter::ShowCount(engine::Text* text, int count, int& shown) {
  // The text changes only with the count, so a frame builds no string.
  if (text == nullptr || count == shown) return;
  shown = count;
  text->SetText(std::to_string(count));
}

}  // namespace reversi
