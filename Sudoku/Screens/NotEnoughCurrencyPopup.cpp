#include "Sudoku/Screens/NotEnoughCurrencyPopup.h"

#include <variant>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Shared/Localize.h"

namespace sudoku {
namespace {

void SetHintsCaption(const engine::Ref<engine::Text>& text, shared::Localize* localize, const char* key) {
  if (text && localize != nullptr) text->SetText(localize->GetText(key));
}

}  // namespace

void NotEnoughCurrencyPopup::Bind(const Parts& parts) {
  _parts = std::make_unique<Parts>(parts);
  if (_panel) _panelHeight = _panel->SizeDelta().y;
  SetHintsCaption(_captionText, parts.localize, "NotEnoughCurrencyPopupCaption");
  SetHintsCaption(_descriptionText, parts.localize, "NotEnoughCurrencyPopupDescription");
  SetHintsCaption(_rewardButtonText, parts.localize, "NotEnoughCurrencyPopupButton");
  if (_watchVideoButton) _watchVideoButton->OnClick().Add([this] { WatchVideo(); });
  if (_okButton) _okButton->OnClick().Add([this] { Close(); });
  _parts->popups.OnPopupShown.Add([this](const std::string& id) {
    if (id == PopupId) Shown();
  });
  // Closed without a video on the way (its button, the back key, leaving the screen): nothing to
  // wait for.
  _parts->popups.OnPopupHidden.Add([this](const std::string& id, bool) {
    if (id == PopupId && !_videoPlaying) StopListening();
  });
}

void NotEnoughCurrencyPopup::Shown() {
  // Opened by the currency manager with [currency id, whether a reward is offered].
  const auto& data = _parts->popups.Data(PopupId);
  _currencyId = !data.empty() && std::holds_alternative<std::string>(data[0]) ? std::get<std::string>(data[0]) : "";
  const bool offered = data.size() > 1 && std::holds_alternative<bool>(data[1]) && std::get<bool>(data[1]);
  ISudokuRewardVideo* video = _parts->rewardVideo.Get();
  const bool canWatch = offered && video != nullptr && video->IsLoaded();
  if (_watchVideoButton) _watchVideoButton->GetGameObject().SetActive(canWatch);
  if (_panel) _panel->SetSizeDelta({_panel->SizeDelta().x, canWatch ? _panelHeight : _panelHeight - _rewardRowHeight});
  if (!canWatch || _listening) return;
  _listening = true;
  const std::weak_ptr<NotEnoughCurrencyPopup*> alive = _alive;
  _rewarded = video->OnAdRewarded().Add([alive] {
    const auto self = alive.lock();
    if (!self || (*self)->_currencyId.empty()) return;
    auto& currencies = (*self)->_parts->currencies;
    // Refused whole when it would pass the most a player may hold.
    currencies.Give((*self)->_currencyId, currencies.Info((*self)->_currencyId).rewardAmount);
  });
  _closed = video->OnAdClose().Add([alive] {
    const auto self = alive.lock();
    if (!self) return;
    (*self)->_videoPlaying = false;
    (*self)->StopListening();
    if ((*self)->_watchVideoButton) (*self)->_watchVideoButton->GetGameObject().SetActive(false);
  });
}

void NotEnoughCurrencyPopup::StopListening() {
  if (!_listening) return;
  _listening = false;
  if (ISudokuRewardVideo* video = _parts->rewardVideo.Get()) {
    video->OnAdRewarded().Remove(_rewarded);
    video->OnAdClose().Remove(_closed);
  }
}

void NotEnoughCurrencyPopup::WatchVideo() {
  ISudokuRewardVideo* video = _parts ? _parts->rewardVideo.Get() : nullptr;
  if (video == nullptr || !video->Show()) return;
  _videoPlaying = true;
  _parts->popups.Hide(PopupId, false);
}

void NotEnoughCurrencyPopup::Close() {
  if (_parts) _parts->popups.Hide(PopupId, true);
}

NotEnoughCurrencyPopup::~NotEnoughCurrencyPopup() {
  if (_parts) StopListening();
}

}  // namespace sudoku
