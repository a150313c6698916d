#pragma once
/// The review dialog: "rate it" opens the store page, "send feedback" the maker's feedback form,
/// "no thanks" nothing; each of the three marks the prompt answered and hides the dialog.
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"

namespace engine {
class Button;
}
namespace shared {
class Localize;
}

namespace fennick {

class Review;

class AndroidReviewDialogView : public engine::Component {
 public:
  engine::Ref<engine::Button> _requestButton;
  engine::Ref<engine::Button> _reviewButton;
  engine::Ref<engine::Button> _notReviewButton;
};

class AndroidReviewDialogPresenter : public engine::Component {
 public:
  /// Shows the dialog for the store page `url`; the answer is told to `review`.
  void Show(const std::string& url, Review* review);
  bool IsShown() const { return GetGameObject().ActiveSelf(); }

  /// The maker's feedback form.
  std::string requestUrl;  // NOLINT(readability-identifier-naming)
  engine::Ref<AndroidReviewDialogView> _view;

 protected:
  void Awake() override;

 private:
  void Answer(const std::string& open);
  std::string storeUrl;  // NOLINT(readability-identifier-naming)
  engine::Ref<Review> _review;
  bool _bound = false;
};

/// The review dialog (hidden) under `canvas`: "ReviewButton", "RequestButton", "NotReviewButton"
/// and the text "ReviewDialogText", their captions looked up by those keys in `localize`.
AndroidReviewDialogPresenter* BuildReviewDialog(engine::Transform& canvas, shared::Localize* localize);

}  // namespace fennick
