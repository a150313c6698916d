/*
 * Fills the header from two sources, the name repository and the save manager, and opens the
 * panels behind its buttons. Construct has to run before Awake, because Awake subscribes to the
 * name only when the repository is already set. Awake also fetches the save manager on which the
 * money display depends. Start shows the first amount and then listens for changes, while Update
 * looks for changes that raised no event. Both paths end in RefreshMoney, which remembers the
 * change count and the amount shown so that neither does needless work.
 */
#include "Larkmoor/Title/HeaderMenuPresenter.h"

#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiTheme.h"
#include "Larkmoor/Common/PlayerData/CharacterNameRepository.h"
#include "Larkmoor/InGame/Scene/GameScenePresenter.h"
#include "Larkmoor/Share/SaveDataManager.h"
#include "Packages/Reactive/Observable.h"

namespace larkmoor {

namespace {
constexpr std::size_t ShortNameLength = 6;

/// Characters, not bytes, of UTF-8 text.
std::size_t CharacterCount(const std::string& text) {
  std::size_t count = 0;
  for (unsigned char c : text) {
    // UTF-8 continuation bytes have the form 10xxxxxx, so counting the other bytes counts
    // characters: "クリア" is nine bytes but gives 3.
    if ((c & 0xC0) != 0x80) ++count;
  }
  return count;
}
}  // namespace

void ShowablePanel::Show() {
  GetGameObject().SetActive(true);
}

void HeaderMenuPresenter::Construct(CharacterNameRepository& characterNameRepository) {
  _characterNameRepository = &characterNameRepository;
}

void HeaderMenuPresenter::Awake() {
  _saveDataManager = SaveDataManager::Instance();
  auto* view = _headerMenuView.Get();
  if (!view) return;
  if (_characterNameRepository) {
    _characterNameRepository->CharacterName()
        .Subscribe([this](const std::string& name) {
          if (!_headerMenuView || !_headerMenuView->nameText) return;
          // A long name takes the smaller type, so it stays inside its pill.
          _headerMenuView->nameText->SetFontSize(CharacterCount(name) > ShortNameLength ? engine::UiTheme::CaptionSize
                                                                                       : engine::UiTheme::BodySize);
          _headerMenuView->nameText->SetText(name);
        })
        .AddTo(*this);
  }
  // A button missing from the view is skipped, so one view class can serve screens with different
  // buttons. AddTo ties each subscription to this component.
  auto bind = [this](engine::Ref<engine::Button>& button, std::function<void()> action) {
    if (!button) return;
    reactive::FromEvent(button->OnClick()).Subscribe(std::move(action)).AddTo(*this);
  };
  bind(view->_settingButton, [this] {
    if (_settingView) _settingView->Show();
  });
  bind(view->_additionalPointButton, [this] {
    if (_additionalPointPresenter) _additionalPointPresenter->Show();
  });
  // The town's buttons, each only where the one before it exists.
  if (!view->_questButton) return;
  bind(view->_questButton, [this] {
    if (_missionPresenter) _missionPresenter->Show();
  });
  if (!view->_warpButton) return;
  bind(view->_warpButton, [this] {
    if (_warpPresenter) _warpPresenter->Show();
  });
  if (!view->_titleButton) return;
  bind(view->_titleButton, [this] {
    if (_gameScenePresenter) _gameScenePresenter->NextTitle().Forget(_gameScenePresenter.Get());
  });
}

void HeaderMenuPresenter::Start() {
  elapsedTime = 0;
  RefreshMoney();
  if (_saveDataManager) _moneyListener = _saveDataManager->MoneyUpdated.Add([this] { OnMoneyUpdated(); });
}

void HeaderMenuPresenter::Update() {
  elapsedTime += engine::Time::DeltaTime();
  if (elapsedTime < UpdateIntervalTime) return;
  // The excess is dropped, not carried over: 0.9 s plus a 0.3 s frame triggers a look, and the
  // count restarts at 0 instead of 0.2.
  elapsedTime = 0;
  if (!_saveDataManager || _saveDataManager->ChangeCount() == _readAtChange) return;
  RefreshMoney();
}

void HeaderMenuPresenter::OnMoneyUpdated() {
  engine::Debug::Log("HeaderMenuPresenter.OnMoneyUpdated");
  RefreshMoney();
}

void HeaderMenuPresenter::RefreshMoney() {
  if (!_saveDataManager || !_headerMenuView || !_headerMenuView->moneyText) return;
  // Noted before the checks below, so a file that cannot be opened is not tried again by Update
  // until the count moves.
  _readAtChange = _saveDataManager->ChangeCount();
  if (_saveDataManager->OpenError()) return;  // the title says why
  const int money = _saveDataManager->GetMoney();
  // _shownMoney starts empty, so the first amount is written even when it is 0.
  if (_shownMoney == money) return;
  _shownMoney = money;
  _headerMenuView->moneyText->SetText(std::to_string(money));
}

void HeaderMenuPresenter::OnDestroy() {
  // The save manager outlives the scene: stop listening to it (if it is still there).
  if (_saveDataManager && _moneyListener) _saveDataManager->MoneyUpdated.Remove(_moneyListener);
}

}  // namespace larkmoor
