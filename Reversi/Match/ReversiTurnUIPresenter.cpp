/*
 * Picks one of four localized textures for the turn indicator and puts it on the image. Show
 * activates the object and then runs Refresh, which loads the textures on first use, asks the game
 * manager whose turn it is and records the choice in _shown. WriteState reports that record by
 * name, so it tells what was last chosen, not whose turn it is now.
 */
#include "Reversi/Match/ReversiTurnUIPresenter.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/StateWriter.h"
#include "Engine/UI/Image.h"
#include "Reversi/Game/ReversiGameSettings.h"
#include "Reversi/Game/ReversiPictures.h"
#include "Reversi/Match/ReversiGameManager.h"

namespace reversi {

namespace {
// Indexed by the numeric value of Picture, as _pictures is, so the three orders must stay the
// same.
constexpr const char* TurnPictureNames[] = {"YourTurn", "ComputerTurn", "BlackTurn", "WhiteTurn"};
}

void ReversiTurnUIPresenter::LoadPictures() {
  if (_loaded) return;
  _loaded = true;
  _pictures[0] = pictures::Localized(pictures::YourTurn);
  _pictures[1] = pictures::Localized(pictures::ComputerTurn);
  _pictures[2] = pictures::Localized(pictures::BlackTurn);
  _pictures[3] = pictures::Localized(pictures::WhiteTurn);
}

void ReversiTurnUIPresenter::Show() {
  GetGameObject().SetActive(true);
  Refresh();
}

void ReversiTurnUIPresenter::Hide() {
  GetGameObject().SetActive(false);
}

void ReversiTurnUIPresenter::Refresh() {
  LoadPictures();
  const ReversiGameManager* manager = _gameManager.Get();
  if (manager == nullptr) return;
  const ReversiGameSettings* settings = ReversiGameSettings::Instance();
  // Without a settings instance this is false, and the player-or-computer pair of pictures is
  // used.
  const bool twoPeople = settings != nullptr && settings->GameMode == GamePlayMode::PlayerVSPLayer;
  if (twoPeople) {
    _shown = manager->GetBoard().Turn() == Player::Dark ? Picture::BlackTurn : Picture::WhiteTurn;
  } else {
    _shown = manager->IsAITurn() ? Picture::ComputerTurn : Picture::YourTurn;
  }
  if (_image) _image->SetTexture(_pictures[static_cast<int>(_shown)]);
}

void ReversiTurnUIPresenter::WriteState(engine::StateWriter& state) const {
  state.String("picture", TurnPictureNames[static_cast<int>(_shown)]);
}

}  // namespace reversi
