#pragma once
/// The daily bonus: shown when the town opens on a new day, it gives earnedCoin coins, or twice
/// as many for a watched video; closing it stamps the day (the daily reset).
#include <cstdint>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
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

class DailyBonus;
class SaveDataManager;

class WelcomeBackView : public engine::Component {
 public:
  engine::Ref<engine::Button> CollectButton;          // NOLINT(readability-identifier-naming)
  engine::Ref<engine::Button> CollectDoubleButton;    // NOLINT(readability-identifier-naming)
  engine::Ref<engine::Text> CollectDoubleButtonText;  // NOLINT(readability-identifier-naming)
  engine::Ref<engine::Text> CollectButtonText;        // NOLINT(readability-identifier-naming)
  engine::Ref<engine::Text> EarnedCoinText;           // NOLINT(readability-identifier-naming)
  engine::Ref<engine::Text> CaptionText;              // NOLINT(readability-identifier-naming)
  engine::Ref<shared::Localize> _localize;

 protected:
  /// Writes the texts of "DailyBonusDialogText", "CollectButton" and "CollectDoubleButton".
  void Awake() override;
};

/// The daily bonus's amount; the town gives GameConstants::LoginBonusAdditionalMoney instead.
class WelcomeBackCalculator {
 public:
  static constexpr double elapseTotalMinutesMax = 2880.0;  // NOLINT(readability-identifier-naming)
  static constexpr int earnedValueMin = 10;                // NOLINT(readability-identifier-naming)
  static constexpr int earnedCoinMin = 100;                // NOLINT(readability-identifier-naming)
  int CalcEarnedCoin() const { return 0; }
};

class WelcomeBackPresenter : public engine::Component {
 public:
  enum class State : std::int32_t {
    None = 0,
    LoadingRewardVideo = 1,
    LoadedRewardVideo = 2,
    ShowRewardMovie = 3,
    Finish = 4
  };

  void Construct(DailyBonus& dailyBonus, shared::Localize& localize);
  /// Writes the amount (as short text) and keeps it.
  void Initialize(int coins);
  void Enable();
  void Disable();
  State GetState() const { return state; }
  int EarnedCoin() const { return earnedCoin; }
  /// "coins": what Collect gives.
  void WriteState(engine::StateWriter& state) const override;

  /// Collect: the coins, then close.
  void Collect();
  /// Close: the daily reset, and the dialog goes.
  void ResumeGame();
  /// The video's results: watched to the end pays twice the coins, then closes.
  void OnAppLovinHandleShowResultFinished();  // NOLINT(readability-identifier-naming)
  void OnAppLovinHandleShowResultFailed();    // NOLINT(readability-identifier-naming)

  engine::Ref<WelcomeBackView> welcomeBackView;       // NOLINT(readability-identifier-naming)
  engine::Ref<engine::GameObject> welcomeBackObject;  // NOLINT(readability-identifier-naming)
  std::string CollectDoubleButtonText;                // NOLINT(readability-identifier-naming)

 protected:
  void Awake() override;

 private:
  void CollectDouble();
  /// Adds `coins` and closes as one write; false (the dialog stays) when it could not be saved.
  bool PayAndClose(int coins);

  DailyBonus* _dailyBonus = nullptr;
  shared::Localize* _localize = nullptr;
  SaveDataManager* _saveDataManager = nullptr;
  fennick::RewardedVideoSubscription _video;
  int earnedCoin = 0;         // NOLINT(readability-identifier-naming)
  State state = State::None;  // NOLINT(readability-identifier-naming)
  bool _rewarded = false;
};

/// Opens the daily bonus with LoginBonusAdditionalMoney when the town starts on a day after the
/// last reset. The first start of all only stamps its day.
class WelcomeBackTrigger : public engine::Component {
 public:
  void Construct(DailyBonus& dailyBonus) { _dailyBonus = &dailyBonus; }
  engine::Ref<WelcomeBackPresenter> _welcomeBackPresenter;

 protected:
  void Start() override;

 private:
  DailyBonus* _dailyBonus = nullptr;
};

}  // namespace larkmoor
