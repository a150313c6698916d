#pragma once
/// The review prompt: counts launches in the preference store and asks for a store review every
/// ShowReviewLaunchCount-th launch until the player has answered it once.
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace fennick {

class AndroidReviewDialogPresenter;

class Review : public engine::Component {
 public:
  static constexpr const char* key = "LaunchCountForReview";  // NOLINT(readability-identifier-naming)
  static constexpr const char* ReviewCompletedKey = "ReviewCompletedKey";

  /// Due now: with n = ShowReviewLaunchCount, at count 0 when n is 0, on every launch when n is
  /// -1, else when the count is a multiple of n; never once answered.
  bool ShouldRequest() const;
  /// Opens the review dialog for the store page.
  void Request();
  int GetLaunchCount() const;
  bool IsReviewCompleted() const;
  /// The player answered: the prompt is never shown again.
  void DoneReview();

  int ShowReviewLaunchCount = 4;  // NOLINT(readability-identifier-naming)
  std::string androidURL;         // NOLINT(readability-identifier-naming)
  std::string iosURL;             // NOLINT(readability-identifier-naming)
  engine::Ref<AndroidReviewDialogPresenter> _reviewDialog;

 protected:
  /// A launch: the stored count becomes 1, or one more.
  void Awake() override;
};

}  // namespace fennick
