#pragma once
/// The flags the SDK's thread sets for the Sudoku advertisement wrappers and the wrappers turn
/// into events on the main thread. They belong to the wrapper classes, not to one object (every
/// Sudoku interstitial of a runtime shares one pair, the rewarded video another), and they are the
/// Sudoku wrappers' own: the town's wrappers listen to the same SDK with flags of their own.
#include <atomic>
#include <memory>

#include "Engine/Core/RuntimeService.h"

namespace sudoku::detail {

struct SudokuInterstitialFlags {
  std::atomic<bool> closed{false};
  std::atomic<bool> showed{false};
};

struct SudokuRewardVideoFlags {
  std::atomic<bool> closed{false};
  std::atomic<bool> rewarded{false};
};

/// One set of flags per runtime; the SDK's handlers hold them by shared pointer, so a late
/// report never touches a destroyed wrapper.
class SudokuAdFlags : public engine::RuntimeService {
 public:
  static SudokuAdFlags& Current();
  std::shared_ptr<SudokuInterstitialFlags> interstitial = std::make_shared<SudokuInterstitialFlags>();
  std::shared_ptr<SudokuRewardVideoFlags> rewardVideo = std::make_shared<SudokuRewardVideoFlags>();
};

}  // namespace sudoku::detail
