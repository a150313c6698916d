/*
 * Captions and wires the title's footer buttons and pays for watched bonus videos. A button's
 * presenter is looked at when it is tapped, so most may be assigned after Awake; the missions
 * button is the exception, as Awake disables it when its presenter is missing. The video
 * subscription follows the enabled state: Start begins it, OnDisable stops it and a later OnEnable
 * takes it up again.
 */
#include "Larkmoor/Title/TitleFooterMenuPresenter.h"

#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "FennickFramework/Ad/AdMobRewardVideo.h"
#include "FennickFramework/Sound/SoundManager.h"
#include "FennickFramework/UI/Dialog/DialogPresenter.h"
#include "Larkmoor/InGame/Reward/BonusVideoReward.h"
#include "Larkmoor/Share/GameConstants.h"
#include "Larkmoor/Share/SaveDataManager.h"
#include "Larkmoor/Title/HeaderMenuPresenter.h"
#include "Larkmoor/Title/NameEditPresenter.h"
#include "Larkmoor/Title/ShopPresenter.h"
#include "Larkmoor/Title/StatusPresenter.h"
#include "Packages/SaveStore/SaveStoreErrors.h"
#include "Shared/Localize.h"

namespace larkmoor {

void TitleFooterMenuView::Awake() {
  if (!localize) return;
  auto caption = [this](engine::Ref<engine::Button>& button, const char* key) {
    if (!button) return;
    // The caption is found by the name "Text" below the button; without such a child nothing is
    // changed.
    engine::Transform* child = button->GetTransform().FindDeep("Text");
    auto* text = child ? child->GetGameObject().GetComponent<engine::Text>() : nullptr;
    if (text) text->SetText(localize->GetText(key));
  };
  caption(_characterButton, "TitleCharacterButtonKey");
  caption(_clothButton, "Clothes");
  caption(_hairButton, "Hair");
  caption(_jobButton, "Missions");
  caption(_bonusButton, "Bonus");
  caption(_statusButton, "Status");
  caption(_nameEditButton, "Name edit");
}

void TitleFooterMenuPresenter::Construct() {
  _saveDataManager = SaveDataManager::Instance();
}

void TitleFooterMenuPresenter::Awake() {
  // Covers a presenter whose Construct was not called before Awake.
  if (!_saveDataManager) _saveDataManager = SaveDataManager::Instance();
  if (_view) {
    using Category = ShopPresenter::ShopCategory;
    auto bind = [this](engine::Ref<engine::Button>& button, std::function<void()> action) {
      // A button left unset in the view is skipped, and the rest are still wired.
      if (button) button->OnClick().Add(std::move(action));
    };
    bind(_view->_characterButton, [this] {
      if (_shopPresenter) _shopPresenter->Show(Category::Character);
    });
    bind(_view->_clothButton, [this] {
      if (_shopPresenter) _shopPresenter->Show(Category::Clothes);
    });
    bind(_view->_hairButton, [this] {
      if (_shopPresenter) _shopPresenter->Show(Category::Hair);
    });
    bind(_view->_jobButton, [this] {
      if (_missionPresenter) _missionPresenter->Show();
    });
    bind(_view->_bonusButton, [this] {
      if (_additionalPointPresenter) _additionalPointPresenter->Show();
    });
    bind(_view->_statusButton, [this] {
      if (_statusPresenter) _statusPresenter->Show();
    });
    bind(_view->_nameEditButton, [this] {
      if (_nameEditPresenter) _nameEditPresenter->Show();
    });
  }
  // The missions list comes with its own screen; until one is there the button shows it has none.
  if (_view && _view->_jobButton && !_missionPresenter) _view->_jobButton->SetInteractable(false);
  // Only logged: the buttons work without the video, and Listen returns early.
  if (!_adMobRewardVideo) engine::Debug::LogError("リワード動画広告のコールバック設定に失敗しました");
}

void TitleFooterMenuPresenter::Start() {
  _started = true;
  Listen();
}

void TitleFooterMenuPresenter::OnEnable() {
  // Skips an enable that comes before Start, which makes the first subscription itself.
  if (_started) Listen();
}

void TitleFooterMenuPresenter::OnDisable() {
  _video.Stop();
}

void TitleFooterMenuPresenter::Listen() {
  if (!_adMobRewardVideo) return;
  _video.Listen(
      _adMobRewardVideo.Get(), [this] { OnAdRewarded(); }, [this] { OnAdClose(); });
}

void TitleFooterMenuPresenter::OnAdRewarded() {
  engine::Debug::Log("TitleFooterMenuPresenter.OnAdRewarded");
  if (!_saveDataManager) return;
  const int times = _saveDataManager->LoadWatchPointAddedVideoTimes();
  // Tested before paying, so with a limit of 5 the stored counts 0 to 4 pay and 5 is refused.
  if (times >= GameConstants::WatchPointAddedVideoTimesPerDay) {
    engine::Debug::LogError("TitleFooterMenuPresenter.OnAdRewarded 視聴回数制限を超えています");
    return;
  }
  try {
    // The coins and the day's count together, in one write (the header follows MoneyUpdated).
    BonusVideoReward(*_saveDataManager).Grant();
  } catch (const savestore::SaveFileError&) {
    return;  // the player has been told; nothing was paid or counted
  }
  if (auto* dialog = _dialogPresenter.Get()) {
    // Reached only once the grant is saved, so a refused or failed reward leaves the dialog open.
    // The reference is then dropped, so the next reward does not close the same dialog again.
    dialog->Close();
    _dialogPresenter = nullptr;
  }
}

void TitleFooterMenuPresenter::OnAdClose() {
  // Runs on closing, whether or not a reward was paid, so the sound does not depend on watching to
  // the end.
  if (auto* sound = fennick::SoundManager::Instance()) sound->Resume();
}

}  // namespace larkmoor
