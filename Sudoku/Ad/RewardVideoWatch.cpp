/*
 * Ties a popup's two callbacks to the events of a video that may live longer than the popup.
 * Listen subscribes, Play records that a video is on the way, and the close handler or
 * StopListening unsubscribes.
 */
#include "Sudoku/Ad/RewardVideoWatch.h"

#include <utility>

namespace sudoku {

void RewardVideoWatch::Listen(const AdLink<ISudokuRewardVideo>& video, std::function<void()> onRewarded,
                              std::function<void()> onClosed) {
  ISudokuRewardVideo* wrapper = video.Get();
  // A repeated call returns before the callbacks are stored, so the first pair stays in force.
  if (_listening || wrapper == nullptr) return;
  _listening = true;
  _video = video;
  _onRewarded = std::move(onRewarded);
  _onClosed = std::move(onClosed);
  // The video outlives the popup: its events reach this watch only while it is alive.
  const std::weak_ptr<RewardVideoWatch*> alive = _alive;
  _rewarded = wrapper->OnAdRewarded().Add([alive] {
    if (const auto self = alive.lock(); self && (*self)->_onRewarded) (*self)->_onRewarded();
  });
  _closed = wrapper->OnAdClose().Add([alive] {
    const auto self = alive.lock();
    if (!self) return;
    RewardVideoWatch& watch = **self;
    // Both states are reset before onClosed runs, so the callback finds the watch idle.
    watch._playing = false;
    watch.StopListening();
    if (watch._onClosed) watch._onClosed();
  });
}

bool RewardVideoWatch::Play(const AdLink<ISudokuRewardVideo>& video) {
  ISudokuRewardVideo* wrapper = video.Get();
  if (wrapper == nullptr || !wrapper->Show()) return false;
  _playing = true;
  return true;
}

void RewardVideoWatch::StopListening() {
  if (!_listening) return;
  _listening = false;
  // Get gives nullptr for a destroyed component, whose events can no longer be touched.
  if (ISudokuRewardVideo* wrapper = _video.Get()) {
    wrapper->OnAdRewarded().Remove(_rewarded);
    wrapper->OnAdClose().Remove(_closed);
  }
}

}  // namespace sudoku
