#pragma once
/// The flags the SDK's thread raises and the wrappers turn into events on the main thread. They
/// belong to the wrapper class, not to one object: every interstitial of a runtime shares one set,
/// every rewarded-video wrapper another. The SDK's handlers hold them by shared pointer, so a late
/// report never touches a destroyed component.
#include <atomic>
#include <memory>

#include "Engine/Core/RuntimeService.h"

namespace fennick::detail {

struct InterstitialFlags {
  std::atomic<bool> closed{false};
  std::atomic<bool> showed{false};
};

struct RewardVideoFlags {
  std::atomic<bool> closed{false};
  std::atomic<bool> rewarded{false};
};

/// One set of flags per runtime.
class AdFlags : public engine::RuntimeService {
 public:
  static AdFlags& Current();
  std::shared_ptr<InterstitialFlags> interstitial = std::make_shared<InterstitialFlags>();
  std::shared_ptr<RewardVideoFlags> rewardVideo = std::make_shared<RewardVideoFlags>();
};

}  // namespace fennick::detail
