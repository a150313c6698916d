#pragma once
/// The treasure box's dialog: leave the box, or watch a video for its coins. Leaving (or a video
/// closed before its end) takes the box away without coins; a watched video pays earnedCoin.
#include <cstdint>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "FennickFramework/Ad/AdSequences.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
namespace shared {
class Localize;
}

namespace larkmoor {

class SaveDataManager;
class TreasureBoxSpawner;

class TreasureBoxDialogView : public engine::Component {
 public:
  engine::Ref<engine::Button> DiscardButton;       // NOLINT(readability-identifier-naming)
  engine::Ref<engine::Button> WatchMovieButton;    // NOLINT(readability-identifier-naming)
  engine::Ref<engine::Text> DialogText;            // NOLINT(readability-identifier-naming)
  engine::Ref<engine::Text> WatchMovieButtonText;  // NOLINT(readability-identifier-naming)
  engine::Ref<engine::Text> DiscardButtonText;     // NOLINT(readability-identifier-naming)
  engine::Ref<shared::Localize> _localize;

 protected:
  /// Writes the texts of "DiscardButton", "WatchMovieButton" and "TreasureBoxDialogText".
  void Awake() override;
};

class TreasureBoxDialogPresenter : public engine::Component {
 public:
  enum class State : std::int32_t {
    None = 0,
    LoadingRewardVideo = 1,
    LoadedRewardVideo = 2,
    ShowRewardMovie = 3,
    Finish = 4
  };

  void Construct(SaveDataManager& saveDataManager, shared::Localize& localize);
  void Initialize(int coins) { earnedCoin = coins; }
  State GetState() const { return state; }
  int EarnedCoin() const { return earnedCoin; }
  /// "coins": what the box gives for a watched video.
  void WriteState(engine::StateWriter& state) const override;

  /// Leaves the box: it is taken away, the dialog hides, no coins.
  void ResumeGame();
  /// The video's results: watched to the end pays, then leaves; skipped or failed just leaves.
  void OnRewardVideoFinished();
  void OnRewardVideoSkipped() { ResumeGame(); }
  void OnRewardVideoFailed() { ResumeGame(); }

  engine::Ref<TreasureBoxSpawner> _treasureBoxSpawner;
  std::string WatchMovieButtonText;  // NOLINT(readability-identifier-naming)

 protected:
  void Awake() override;
  /// Each box shown starts afresh.
  void OnEnable() override;

 private:
  void WatchMovie();

  engine::Ref<TreasureBoxDialogView> _view;
  SaveDataManager* _saveDataManager = nullptr;
  shared::Localize* _localize = nullptr;
  fennick::RewardedVideoSubscription _video;
  int earnedCoin = 0;         // NOLINT(readability-identifier-naming)
  State state = State::None;  // NOLINT(readability-identifier-naming)
  bool _rewarded = false;
};

}  // namespace larkmoor
