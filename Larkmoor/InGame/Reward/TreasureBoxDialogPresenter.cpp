/*
 * Offers a treasure box's coins for a rewarded video, or lets the player discard the box.
 * Discarding goes straight to ResumeGame; watching goes through WatchMovie, and the video's
 * callbacks pick up the work later. The coins are saved before ResumeGame removes the box, so a
 * failed save does not cost the player the box.
 */
#include "Larkmoor/InGame/Reward/TreasureBoxDialogPresenter.h"

#include "Engine/Core/Debug.h"
#include "Engine/Core/StateWriter.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "FennickFramework/Ad/AdMobRewardVideo.h"
#include "FennickFramework/Sound/SoundManager.h"
#include "Larkmoor/InGame/Reward/TreasureBoxSpawner.h"
#include "Larkmoor/Share/GameConstants.h"
#include "Larkmoor/Share/SaveDataManager.h"
#include "Shared/Localize.h"

namespace larkmoor {

void TreasureBoxDialogView::Awake() {
  if (!_localize) return;
  if (DiscardButtonText) DiscardButtonText->SetText(_localize->GetText("DiscardButton"));
  if (WatchMovieButtonText) WatchMovieButtonText->SetText(_localize->GetText("WatchMovieButton"));
  if (DialogText) DialogText->SetText(_localize->GetText("TreasureBoxDialogText"));
}

void TreasureBoxDialogPresenter::Construct(SaveDataManager& saveDataManager, shared::Localize& localize) {
  _saveDataManager = &saveDataManager;
  _localize = &localize;
}

void TreasureBoxDialogPresenter::Awake() {
  if (_localize) WatchMovieButtonText = _localize->GetText("WatchMovieButton");
  _view = GetComponent<TreasureBoxDialogView>();
  if (!_view) {
    engine::Debug::LogError("treasureBoxDialogView の取得に失敗");
    return;
  }
  if (_view->DiscardButton) _view->DiscardButton->OnClick().Add([this] { ResumeGame(); });
  if (_view->WatchMovieButton) _view->WatchMovieButton->OnClick().Add([this] { WatchMovie(); });
  state = State::None;
  // Fixed once here, so the amount WriteState reports is the amount paid.
  earnedCoin = GameConstants::TreasureBoxMoney;
}

void TreasureBoxDialogPresenter::WriteState(engine::StateWriter& state) const {
  state.Int("coins", earnedCoin);
}

void TreasureBoxDialogPresenter::OnEnable() {
  // The dialog is hidden and shown again rather than rebuilt, so a finished round is cleared when
  // it next appears.
  if (state == State::Finish) state = State::None;
}

void TreasureBoxDialogPresenter::WatchMovie() {
  fennick::AdMobRewardVideo* video = fennick::AdMobRewardVideo::Instance();
  // Cleared for each try, or a reward from an earlier video would hide a skip of this one.
  _rewarded = false;
  // Listening starts before the video is shown, so a callback raised during the start is not
  // missed.
  _video.Listen(
      video,
      [this] {
        // Set before paying, so that even if the save fails the other callback does not take the
        // video for a skipped one.
        _rewarded = true;
        OnRewardVideoFinished();
      },
      [this] {
        _video.Stop();
        if (!_rewarded) OnRewardVideoSkipped();
      });
  if (!fennick::ShowRewardedVideo(video)) {
    // The failure dialog tells the player; the box stays for another try.
    _video.Stop();
    return;
  }
  state = State::ShowRewardMovie;
  // The listener stays on while the dialog is hidden, since the callbacks still have to pay.
  GetGameObject().SetActive(false);
}

void TreasureBoxDialogPresenter::OnRewardVideoFinished() {
  if (_saveDataManager) {
    try {
      _saveDataManager->SaveAddMoney(earnedCoin);
    } catch (const std::exception& e) {
      // The player has been told; the box stays for another try.
      engine::Debug::LogError(std::string("The treasure box's coins were not saved: ") + e.what());
      return;
    }
  }
  if (auto* sound = fennick::SoundManager::Instance()) sound->PlaySE("se_coin");
  ResumeGame();
}

void TreasureBoxDialogPresenter::ResumeGame() {
  // Shared by discarding and by a paid video: both use up the box.
  if (_treasureBoxSpawner) _treasureBoxSpawner->Despawn();
  GetGameObject().SetActive(false);
  state = State::Finish;
}

}  // namespace larkmoor
