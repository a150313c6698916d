#pragma once
/// The extra-points panel: a video for coins, a limited number of times a day. The movie button
/// opens the shared dialog (Yes/No while videos are left today, else OK with "come back
/// tomorrow"); Yes plays the rewarded video. Paying for it is the video's reward listener's job
/// (BonusVideoReward), not this panel's.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
namespace fennick {
class AdMobRewardVideo;
class DialogPresenter;
}  // namespace fennick
namespace shared {
class Localize;
}

namespace larkmoor {

class SaveDataManager;

class AdditionalPointView : public engine::Component {
 public:
  engine::Ref<engine::Text> CaptionText;       // NOLINT(readability-identifier-naming)
  engine::Ref<engine::Button> MovieButton;     // NOLINT(readability-identifier-naming)
  engine::Ref<engine::Button> PuzzleButton;    // NOLINT(readability-identifier-naming)
  engine::Ref<engine::Button> CloseButton;     // NOLINT(readability-identifier-naming)
  engine::Ref<engine::Text> MovieButtonText;   // NOLINT(readability-identifier-naming)
  engine::Ref<engine::Text> PuzzleButtonText;  // NOLINT(readability-identifier-naming)
  engine::Ref<shared::Localize> _localize;

 protected:
  /// Writes the texts of "AdditionalPointDialogCaptionText", "AdditionalPointDialogMovieButton"
  /// and "AdditionalPointDialogPuzzleButton".
  void Awake() override;
};

class AdditionalPointPresenter : public engine::Component {
 public:
  void Construct(shared::Localize& localize);
  /// The dialog of the movie button, with today's count (see the class comment).
  void OpenMovieDialog();
  fennick::DialogPresenter* LastDialog() const { return _dialogPresenter.Get(); }

  engine::Ref<fennick::AdMobRewardVideo> _adMobRewardVideo;

 protected:
  void Awake() override;

 private:
  void WatchMovie();

  engine::Ref<AdditionalPointView> _view;
  SaveDataManager* _saveDataManager = nullptr;
  shared::Localize* _localize = nullptr;
  engine::Ref<fennick::DialogPresenter> _dialogPresenter;
};

}  // namespace larkmoor
