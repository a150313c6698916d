#pragma once
/// What a popup that offers a rewarded video keeps while it waits for one: the video's reward and
/// close listened to from the time the popup opens, the reward paid through `onRewarded`, and the
/// listening ended when the video closes or the popup closes with no video on the way (so a
/// later video, watched for something else, pays nothing here).
#include <functional>
#include <memory>

#include "Engine/Core/Event.h"
#include "Sudoku/Ad/SudokuAdInterfaces.h"

namespace sudoku {

class RewardVideoWatch {
 public:
  RewardVideoWatch() = default;
  RewardVideoWatch(const RewardVideoWatch&) = delete;
  RewardVideoWatch& operator=(const RewardVideoWatch&) = delete;
  ~RewardVideoWatch() { StopListening(); }

  /// Listens to `video` (once, however often it is called): its reward runs `onRewarded`, its
  /// close ends the watch and then runs `onClosed`.
  void Listen(const AdLink<ISudokuRewardVideo>& video, std::function<void()> onRewarded,
              std::function<void()> onClosed);
  /// Shows `video`; false (and nothing changes) when it cannot play.
  bool Play(const AdLink<ISudokuRewardVideo>& video);
  /// The popup closed: listening ends unless a video it started is on the way.
  void PopupClosed() {
    if (!_playing) StopListening();
  }
  void StopListening();

 private:
  AdLink<ISudokuRewardVideo> _video;
  std::function<void()> _onRewarded;
  std::function<void()> _onClosed;
  bool _listening = false;
  bool _playing = false;
  engine::Event<>::ListenerId _rewarded = 0;
  engine::Event<>::ListenerId _closed = 0;
  std::shared_ptr<RewardVideoWatch*> _alive = std::make_shared<RewardVideoWatch*>(this);
};

}  // namespace sudoku
