#pragma once
/// The town's simple review prompt: it shares the launch counter with the framework's prompt and
/// opens the store page, without asking, when the count is exactly ShowReviewLaunchCount.
#include <string>

#include "Engine/Core/Component.h"

namespace fennick::simple {

class Review : public engine::Component {
 public:
  static constexpr const char* key = "LaunchCountForReview";  // NOLINT(readability-identifier-naming)

  /// Opens the store page when the count equals ShowReviewLaunchCount; otherwise nothing.
  void Request();

  int ShowReviewLaunchCount = 4;  // NOLINT(readability-identifier-naming)
  std::string androidURL;         // NOLINT(readability-identifier-naming)
  std::string iosURL;             // NOLINT(readability-identifier-naming)

 protected:
  /// A launch: the stored count becomes 0 when there is none, else one more.
  void Awake() override;
};

}  // namespace fennick::simple
