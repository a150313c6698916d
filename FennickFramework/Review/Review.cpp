/*
 * Keeps a launch count and a completed flag in PlayerPrefs and decides from them whether to ask
 * for a review. A caller checks ShouldRequest before Request, which does not check again; the
 * dialog answers through DoneReview.
 */
#include "FennickFramework/Review/Review.h"

#include "Engine/Core/Debug.h"
#include "Engine/Platform/PlayerPrefs.h"
#include "FennickFramework/Review/AndroidReviewDialogPresenter.h"

namespace fennick {

void Review::Awake() {
  const int count = engine::PlayerPrefs::HasKey(key) ? engine::PlayerPrefs::GetInt(key) + 1 : 1;
  engine::PlayerPrefs::SetInt(key, count);
  engine::PlayerPrefs::Save();
}

int Review::GetLaunchCount() const {
  return engine::PlayerPrefs::GetInt(key, 0);
}

bool Review::IsReviewCompleted() const {
  return engine::PlayerPrefs::GetInt(ReviewCompletedKey, 0) > 0;
}

bool Review::ShouldRequest() const {
  if (IsReviewCompleted()) return false;
  const int n = ShowReviewLaunchCount;
  const int count = GetLaunchCount();
  if (n == -1) return true;
  if (n == 0) return count == 0;
  // With n = 4, counts 4, 8 and 12 are due and 5 is not. An n below -1 is never due.
  return n > 0 && count % n == 0;
}

void Review::Request() {
  if (!_reviewDialog) {
    engine::Debug::LogWarning("Review: no review dialog to show");
    return;
  }
  _reviewDialog->Show(androidURL, this);
}

void Review::DoneReview() {
  engine::PlayerPrefs::SetInt(ReviewCompletedKey, 1);
  engine::PlayerPrefs::Save();
}

}  // namespace fennick
