/*
 * Offers a rewarded video for a currency that has run out and pays the reward through the currency
 * manager. Bind subscribes to the popup manager's events; each opening runs Shown, which reads
 * what was asked for, sizes the panel and, if a video can be watched, sets up the listener that
 * pays. WatchVideo and Close both hide the popup, with different cancelled flags.
 */
#include "Sudoku/Screens/NotEnoughCurrencyPopup.h"

#include <variant>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Shared/Localize.h"

namespace sudoku {
namespace {

// Without a localizer the text keeps what the scene gave it.
void SetHintsCaption(const engine::Ref<engine::Text>& text, shared::Localize* localize, const char* key) {
  if (text && localize != nullptr) text->SetText(localize->GetText(key));
}

}  // namespace

void NotEnoughCurrencyPopup::Bind(const Parts& parts) {
  _parts = std::make_unique<Parts>(parts);
  // The full height is taken once, before Shown ever shrinks the panel; reading it at each opening
  // would lose another row every time.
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
    if (id == PopupId) _video.PopupClosed();
  });
}

void NotEnoughCurrencyPopup::Shown() {
  // Opened by the currency manager with [currency id, whether a reward is offered].
  const auto& data = _parts->popups.Data(PopupId);
  // A missing or differently typed entry becomes an empty id, and the reward callback pays nothing
  // for that.
  _currencyId = !data.empty() && std::holds_alternative<std::string>(data[0]) ? std::get<std::string>(data[0]) : "";
  const bool offered = data.size() > 1 && std::holds_alternative<bool>(data[1]) && std::get<bool>(data[1]);
  ISudokuRewardVideo* video = _parts->rewardVideo.Get();
  const bool canWatch = offered && video != nullptr && video->IsLoaded();
  if (_watchVideoButton) _watchVideoButton->GetGameObject().SetActive(canWatch);
  // Worked out from the full height, so repeated openings agree: 700 becomes 530 with the default
  // row of 170.
  if (_panel) _panel->SetSizeDelta({_panel->SizeDelta().x, canWatch ? _panelHeight : _panelHeight - _rewardRowHeight});
  if (!canWatch) return;
  _video.Listen(
      _parts->rewardVideo,
      [this] {
        if (_currencyId.empty()) return;
        auto& currencies = _parts->currencies;
        // Refused whole when it would pass the most a player may hold.
        currencies.Give(_currencyId, currencies.Info(_currencyId).rewardAmount);
      },
      [this] {
        if (_watchVideoButton) _watchVideoButton->GetGameObject().SetActive(false);
      });
}

void NotEnoughCurrencyPopup::WatchVideo() {
  // Play comes before Hide because hiding leads to PopupClosed, which should find the video
  // already on its way. If Play refuses, the popup stays open and can still be closed with its own
  // button.
  if (_parts && _video.Play(_parts->rewardVideo)) _parts->popups.Hide(PopupId, false);
}

void NotEnoughCurrencyPopup::Close() {
  if (_parts) _parts->popups.Hide(PopupId, true);
}

NotEnoughCurrencyPopup::~NotEnoughCurrencyPopup() = default;

}  // namespace sudoku
