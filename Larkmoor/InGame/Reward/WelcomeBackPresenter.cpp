/*
 * Decides at the town's start whether a daily bonus is due, shows it, and pays it once, or twice
 * over for a watched video. The trigger hands the amount to the presenter before enabling it. Both
 * ways of collecting end in PayAndClose, which puts the coins and the day's stamp into one
 * transaction. A failed save or a video closed early sets the state back to None, leaving the
 * bonus to collect.
 */
#include "Larkmoor/InGame/Reward/WelcomeBackPresenter.h"

#include "Engine/Core/Debug.h"
#include "Engine/Core/StateWriter.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "FennickFramework/Ad/AdMobRewardVideo.h"
#include "FennickFramework/Sound/SoundManager.h"
#include "Larkmoor/Common/DoubleExtension.h"
#include "Larkmoor/InGame/Reward/DailyBonus.h"
#include "Larkmoor/Share/GameConstants.h"
#include "Larkmoor/Share/SaveDataManager.h"
#include "Shared/Localize.h"

namespace larkmoor {

void WelcomeBackView::Awake() {
  if (!_localize) return;
  if (CaptionText) CaptionText->SetText(_localize->GetText("DailyBonusDialogText"));
  if (CollectButtonText) CollectButtonText->SetText(_localize->GetText("CollectButton"));
  if (CollectDoubleButtonText) CollectDoubleButtonText->SetText(_localize->GetText("CollectDoubleButton"));
}

void WelcomeBackPresenter::Construct(DailyBonus& dailyBonus, shared::Localize& localize) {
  _dailyBonus = &dailyBonus;
  _localize = &localize;
}

void WelcomeBackPresenter::Awake() {
  _saveDataManager = SaveDataManager::Instance();
  if (!welcomeBackView) welcomeBackView = GetComponent<WelcomeBackView>();
  if (!welcomeBackView) {
    engine::Debug::LogError("welcomeBackView の取得に失敗");
    return;
  }
  if (_localize) CollectDoubleButtonText = _localize->GetText("CollectDoubleButton");
  if (welcomeBackView->CollectButton) welcomeBackView->CollectButton->OnClick().Add([this] { Collect(); });
  if (welcomeBackView->CollectDoubleButton) {
    welcomeBackView->CollectDoubleButton->OnClick().Add([this] { CollectDouble(); });
  }
  state = State::None;
}

void WelcomeBackPresenter::Initialize(int coins) {
  earnedCoin = coins;
  // The amount is kept even without a view; the text is written only here, so a view set later
  // stays without it.
  if (welcomeBackView && welcomeBackView->EarnedCoinText) {
    welcomeBackView->EarnedCoinText->SetText(DoubleExtension::ToHumanReadableString(coins));
  }
}

void WelcomeBackPresenter::WriteState(engine::StateWriter& state) const {
  state.Int("coins", earnedCoin);
}

void WelcomeBackPresenter::Enable() {
  GetGameObject().SetActive(true);
}

void WelcomeBackPresenter::Disable() {
  GetGameObject().SetActive(false);
}

void WelcomeBackPresenter::Collect() {
  PayAndClose(earnedCoin);
}

bool WelcomeBackPresenter::PayAndClose(int coins) {
  // Set in Awake; without it nothing is paid, stamped or closed.
  if (!_saveDataManager) return false;
  try {
    // The coins and the day's stamp go together: a failed write leaves the bonus to collect.
    auto transaction = _saveDataManager->BeginTransaction();
    _saveDataManager->SaveAddMoney(coins);
    // Inside the transaction because it stamps the day: were it after the commit, a failure
    // between the two could leave the coins paid and the bonus still due.
    ResumeGame();
    transaction.Commit();
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("The daily bonus was not saved: ") + e.what());
    // ResumeGame may have set Finish before the commit threw, so that is taken back here.
    state = State::None;
    Enable();
    return false;
  }
  if (auto* sound = fennick::SoundManager::Instance()) sound->PlaySE("se_coin");
  return true;
}

void WelcomeBackPresenter::ResumeGame() {
  if (_dailyBonus) _dailyBonus->ResetDailyBonus();
  state = State::Finish;
  if (welcomeBackObject) {
    welcomeBackObject->SetActive(false);
  } else {
    Disable();
  }
}

void WelcomeBackPresenter::CollectDouble() {
  fennick::AdMobRewardVideo* video = fennick::AdMobRewardVideo::Instance();
  _rewarded = false;
  _video.Listen(
      video,
      [this] {
        // Set before paying so that the close callback does not reopen a dialog that PayAndClose
        // has just closed.
        _rewarded = true;
        OnAppLovinHandleShowResultFinished();
      },
      [this] {
        _video.Stop();
        // Closed before its end: the bonus waits to be collected.
        if (!_rewarded) {
          state = State::None;
          Enable();
        }
      });
  // Listening starts first so that a result is not missed; when the video does not start, the
  // state is left as it was and the dialog stays.
  if (!fennick::ShowRewardedVideo(video)) {
    _video.Stop();
    return;
  }
  state = State::ShowRewardMovie;
  Disable();
}

void WelcomeBackPresenter::OnAppLovinHandleShowResultFinished() {
  // An earnedCoin of 100 pays 200 here, while the field itself keeps the single amount for a later
  // Collect if the save fails.
  PayAndClose(2 * earnedCoin);
}

void WelcomeBackPresenter::OnAppLovinHandleShowResultFailed() {
  ResumeGame();
}

void WelcomeBackTrigger::Start() {
  if (!_dailyBonus || !_welcomeBackPresenter) return;
  // The very first day has nothing to welcome back to: it only starts the count of days.
  if (!_dailyBonus->HasResetStamp()) {
    try {
      _dailyBonus->ResetDailyBonus();
    } catch (const std::exception& e) {
      engine::Debug::LogError(std::string("The first day's stamp was not saved: ") + e.what());
    }
    return;
  }
  if (!_dailyBonus->ShouldResetDailyBonus()) return;
  _welcomeBackPresenter->Initialize(GameConstants::LoginBonusAdditionalMoney);
  _welcomeBackPresenter->Enable();
}

}  // namespace larkmoor
