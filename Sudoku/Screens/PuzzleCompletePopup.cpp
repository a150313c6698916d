/*
 * Shows the result of a solved puzzle and closes the popup, putting an interstitial in between
 * when one is loaded. Shown fills the texts from the popup's data; both buttons go through Close,
 * which either hides the popup at once or waits for the ad's close event. The cancelled flag
 * travels unchanged to the popup manager, whichever path is taken.
 */
#include "Sudoku/Screens/PuzzleCompletePopup.h"

#include <string>
#include <variant>

#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Packages/SudokuPuzzle/TimeFormat.h"
#include "Sudoku/Game/SudokuGameManager.h"

namespace sudoku {
namespace {

using sudokupuzzle::PopupData;
using sudokupuzzle::TimeFormat;

// Reads one entry without throwing: an index past the end, or an entry of another type, gives the
// fallback. The type must match exactly, so an int where a double is expected also falls back.
template <class T>
T PopupEntry(const PopupData& data, std::size_t index, T fallback) {
  if (index < data.size() && std::holds_alternative<T>(data[index])) return std::get<T>(data[index]);
  return fallback;
}

}  // namespace

void PuzzleCompletePopup::Bind(sudokupuzzle::PopupManager& popups, AdLink<ISudokuInterstitial> interstitial) {
  _popups = &popups;
  _interstitial = interstitial;
  if (_yesButton) _yesButton->OnClick().Add([this] { Close(false); });
  if (_noButton) _noButton->OnClick().Add([this] { Close(true); });
  popups.OnPopupShown.Add([this](const std::string& id) {
    if (id == SudokuGameManager::CompletePopupId) Shown();
  });
}

void PuzzleCompletePopup::Shown() {
  // [group display name, time, best time, new best]
  const PopupData& data = _popups->Data(SudokuGameManager::CompletePopupId);
  const double time = PopupEntry<double>(data, 1, 0);
  // Without a best time, this puzzle's own time stands in.
  const double best = PopupEntry<double>(data, 2, time);
  if (_groupText) _groupText->SetText(PopupEntry<std::string>(data, 0, ""));
  if (_timeText) _timeText->SetText(TimeFormat::FormatTimer(time));
  if (_bestTimeText) _bestTimeText->SetText("Best " + TimeFormat::FormatTimer(best));
  if (_newBestBadge) _newBestBadge->SetActive(PopupEntry<bool>(data, 3, false));
}

void PuzzleCompletePopup::Close(bool cancelled) {
  // A second press while the ad is up, or after the popup has closed, is ignored.
  if (_popups == nullptr || _waiting || !_popups->IsShowing(SudokuGameManager::CompletePopupId)) return;
  ISudokuInterstitial* interstitial = _interstitial.Get();
  if (interstitial == nullptr || !interstitial->IsLoaded()) {
    _popups->Hide(SudokuGameManager::CompletePopupId, cancelled);
    return;
  }
  _waiting = true;
  // The id exists only once Add has returned, yet the callback needs it to remove itself; sharing
  // it lets the callback see the value stored afterwards.
  auto listener = std::make_shared<engine::Event<>::ListenerId>();
  *listener = interstitial->OnAdClose().Add(
      [interstitial, listener, cancelled, alive = std::weak_ptr<PuzzleCompletePopup*>(_alive)] {
        interstitial->OnAdClose().Remove(*listener);
        // The popup can be destroyed while the ad is showing. Its _alive goes with it, the lock
        // then fails, and the dead object is not touched.
        const auto self = alive.lock();
        if (!self) return;
        (*self)->_waiting = false;
        (*self)->_popups->Hide(SudokuGameManager::CompletePopupId, cancelled);
      });
  if (!interstitial->Show()) {
    // A refused ad brings no close to wait for. The listener is taken off so that a later ad
    // cannot trigger it, and the popup closes as if none had been loaded.
    interstitial->OnAdClose().Remove(*listener);
    _waiting = false;
    _popups->Hide(SudokuGameManager::CompletePopupId, cancelled);
  }
}

}  // namespace sudoku
