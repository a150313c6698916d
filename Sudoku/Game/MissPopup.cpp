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
  // Closed without a video on the way: a later video (for hints, say) must not take a mistake back.
  _parts->popups.OnPopupHidden.Add([this](const std::string& id, bool) {
    if (id == _parts->misses.PopupId() && !_videoPlaying) StopListening();
  });
}

void MissPopup::Shown() {
  ISudokuRewardVideo* video = _parts->rewardVideo.Get();
  const bool canWatch = video != nullptr && video->IsLoaded();
  if (_watchVideoButton) _watchVideoButton->GetGameObject().SetActive(canWatch);
  if (_panel) _panel->SetSizeDelta({_panel->SizeDelta().x, canWatch ? _panelHeight : _panelHeight - _rewardRowHeight});
  Listen();
}

void MissPopup::Listen() {
  ISudokuRewardVideo* video = _parts->rewardVideo.Get();
  if (_listening || video == nullptr) return;
  _listening = true;
  const std::weak_ptr<MissPopup*> alive = _alive;
  _rewarded = video->OnAdRewarded().Add([alive] {
    const auto self = alive.lock();
    if (!self) return;
    MissManager& misses = (*self)->_parts->misses;
    misses.SetMissCount(misses.MissCount() - 1);
    misses.UpdateMistakeCount();
  });
  _closed = video->OnAdClose().Add([alive] {
    const auto self = alive.lock();
    if (!self) return;
    (*self)->_videoPlaying = false;
    (*self)->StopListening();
    if ((*self)->_watchVideoButton) (*self)->_watchVideoButton->GetGameObject().SetActive(false);
  });
}

void MissPopup::StopListening() {
  if (!_listening) return;
  _listening = false;
  if (ISudokuRewardVideo* video = _parts->rewardVideo.Get()) {
    video->OnAdRewarded().Remove(_rewarded);
    video->OnAdClose().Remove(_closed);
  }
}

void MissPopup::WatchVideo() {
  ISudokuRewardVideo* video = _parts ? _parts->rewardVideo.Get() : nullptr;
  if (video == nullptr || !video->Show()) return;
  _videoPlaying = true;
  _parts->popups.Hide(_parts->misses.PopupId(), false);
}

void MissPopup::EndGame() {
  if (!_parts) return;
  _parts->game.DeleteActivePuzzleData();
  _parts->popups.Hide(_parts->misses.PopupId(), true);
  _parts->screens.Back();
}

MissPopup::~MissPopup() {
  if (_parts) StopListening();
}

}  // namespace sudoku
