/*
 * Offers a rewarded video or the end of the game when the mistakes popup opens. Bind must come
 * first, as it stores the parts and attaches the listeners. Each opening then checks whether a
 * video is loaded, fits the panel to that, and registers the reward, which lowers the shared
 * mistake count by one.
 */
#include "Sudoku/Game/MissPopup.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Shared/Localize.h"
#include "Sudoku/Game/MissManager.h"
#include "Sudoku/Game/SudokuGameManager.h"

namespace sudoku {
namespace {

void SetMissCaption(const engine::Ref<engine::Text>& text, shared::Localize* localize, const char* key) {
  if (text && localize != nullptr) text->SetText(localize->GetText(key));
}

}  // namespace

void MissPopup::Bind(const Parts& parts) {
  _parts = std::make_unique<Parts>(parts);
  // Remembers the full height before Shown can shorten the panel. Shown computes from this value,
  // so repeated openings do not shrink it further: 600 with a row of 170 gives 430 each time.
  if (_panel) _panelHeight = _panel->SizeDelta().y;
  SetMissCaption(_captionText, parts.localize, "MISS POPUP CAPTION");
  SetMissCaption(_descriptionText, parts.localize, "MISS POPUP DESCRIPTION");
  SetMissCaption(_rewardButtonText, parts.localize, "MISS POPUP BUTTON");
  SetMissCaption(_endButtonText, parts.localize, "TITLE BACK");
  if (_watchVideoButton) _watchVideoButton->OnClick().Add([this] { WatchVideo(); });
  if (_noButton) _noButton->OnClick().Add([this] { EndGame(); });
  _parts->popups.OnPopupShown.Add([this](const std::string& id) {
    if (id == _parts->misses.PopupId()) Shown();
  });
  _parts->popups.OnPopupHidden.Add([this](const std::string& id, bool) {
    if (id == _parts->misses.PopupId()) _video.PopupClosed();
  });
}

void MissPopup::Shown() {
  ISudokuRewardVideo* video = _parts->rewardVideo.Get();
  const bool canWatch = video != nullptr && video->IsLoaded();
  if (_watchVideoButton) _watchVideoButton->GetGameObject().SetActive(canWatch);
  if (_panel) _panel->SetSizeDelta({_panel->SizeDelta().x, canWatch ? _panelHeight : _panelHeight - _rewardRowHeight});
  _video.Listen(
      _parts->rewardVideo,
      [this] {
        MissManager& misses = _parts->misses;
        // From 3 of 3 the count drops to 2, so the next mistake reaches the limit without passing
        // it.
        misses.SetMissCount(misses.MissCount() - 1);
        misses.UpdateMistakeCount();
      },
      [this] {
        if (_watchVideoButton) _watchVideoButton->GetGameObject().SetActive(false);
      });
}

void MissPopup::WatchVideo() {
  // The popup stays open when Play answers false, leaving the player the other button.
  if (_parts && _video.Play(_parts->rewardVideo)) _parts->popups.Hide(_parts->misses.PopupId(), false);
}

void MissPopup::EndGame() {
  if (!_parts) return;
  _parts->game.DeleteActivePuzzleData();
  _parts->popups.Hide(_parts->misses.PopupId(), true);
  _parts->screens.Back();
}

MissPopup::~MissPopup() = default;

}  // namespace sudoku
