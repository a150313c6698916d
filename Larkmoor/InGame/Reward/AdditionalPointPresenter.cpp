/*
 * Fills the extra-points panel's texts and leads from its movie button to the rewarded video.
 * Awake wires the buttons of the AdditionalPointView on the same object; the movie button opens
 * the shared dialog with the day's count, and Yes there calls WatchMovie. The day's count is only
 * read here, and no coins are added.
 */
#include "Larkmoor/InGame/Reward/AdditionalPointPresenter.h"

#include "Engine/Core/Debug.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "FennickFramework/Ad/AdMobRewardVideo.h"
#include "FennickFramework/Ad/AdSequences.h"
#include "FennickFramework/Sound/SoundManager.h"
#include "FennickFramework/UI/Dialog/DialogPresenter.h"
#include "Larkmoor/Common/TextFormat.h"
#include "Larkmoor/Share/GameConstants.h"
#include "Larkmoor/Share/SaveDataManager.h"
#include "Shared/Localize.h"

namespace larkmoor {

// The texts are written only at this point, so _localize has to be set before Awake runs.
void AdditionalPointView::Awake() {
  if (!_localize) return;
  if (CaptionText) CaptionText->SetText(_localize->GetText("AdditionalPointDialogCaptionText"));
  if (MovieButtonText) MovieButtonText->SetText(_localize->GetText("AdditionalPointDialogMovieButton"));
  if (PuzzleButtonText) PuzzleButtonText->SetText(_localize->GetText("AdditionalPointDialogPuzzleButton"));
}

void AdditionalPointPresenter::Construct(shared::Localize& localize) {
  _saveDataManager = SaveDataManager::Instance();
  _localize = &localize;
}

void AdditionalPointPresenter::Awake() {
  _view = GetComponent<AdditionalPointView>();
  if (!_view) {
    engine::Debug::LogError("view の取得に失敗");
    return;
  }
  if (_view->MovieButton) _view->MovieButton->OnClick().Add([this] { OpenMovieDialog(); });
  // The puzzle has no action yet.
  if (_view->CloseButton) _view->CloseButton->OnClick().Add([this] { GetGameObject().SetActive(false); });
}

void AdditionalPointPresenter::OpenMovieDialog() {
  if (!_saveDataManager || !_localize) return;
  const int watched = _saveDataManager->LoadWatchPointAddedVideoTimes();
  const int perDay = GameConstants::WatchPointAddedVideoTimesPerDay;
  // Goes behind either heading, so the player sees the count even when no video is left.
  const std::string limit = WithLineBreaks(
      FormatText(_localize->GetText("PointDialogLimitText"), {std::to_string(watched), std::to_string(perDay)}));
  std::string head;
  fennick::DialogType type = fennick::DialogType::OK;
  // With a limit of 3, say, counts 0 to 2 offer Yes and No, while 3 or more leaves the plain OK
  // dialog.
  if (watched < perDay) {
    head = FormatText(_localize->GetText("PointDialogAdditionalPointText"),
                      {std::to_string(GameConstants::RewardVideoAdditionalMoney)});
    type = fennick::DialogType::YesNo;
  } else {
    head = _localize->GetText("PointDialogTomorrowText");
  }
  auto* dialogs = fennick::DialogPresenter::Instance();
  if (!dialogs) return;
  fennick::DialogPresenter* dialog = dialogs->ShowDialog(head + limit, type);
  _dialogPresenter = dialog;
  // WatchMovie does not check the count again; it relies on the dialog offering Yes only while
  // videos are left.
  if (dialog) dialog->onYes = [this] { WatchMovie(); };
}

void AdditionalPointPresenter::WatchMovie() {
  if (!_adMobRewardVideo) {
    engine::Debug::LogError("_adMobRewardVideo is null リワード動画は再生できません");
    return;
  }
  // Without a started video this returns before hiding anything, so the panel stays up for another
  // try.
  if (!fennick::ShowRewardedVideo(_adMobRewardVideo.Get())) return;
  if (auto* dialog = _dialogPresenter.Get()) dialog->GetGameObject().SetActive(false);
  GetGameObject().SetActive(false);
}

}  // namespace larkmoor
