#pragma once
/// The title's footer: the shop's three categories, the missions, the bonus video, the status and
/// the name. It also pays for a watched bonus video: 10 coins, at most 5 times a day (the town's
/// daily reset starts the count again).
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "FennickFramework/Ad/AdSequences.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine
namespace fennick {
class AdMobRewardVideo;
class DialogPresenter;
}  // namespace fennick
namespace shared {
class Localize;
}

namespace larkmoor {

class IShowable;
class NameEditPresenter;
class SaveDataManager;
class SettingPresenter;
class ShopPresenter;
class StatusPresenter;

class TitleFooterMenuView : public engine::Component {
 public:
  engine::Ref<engine::Button> _characterButton;
  engine::Ref<engine::Button> _clothButton;
  engine::Ref<engine::Button> _hairButton;
  engine::Ref<engine::Button> _jobButton;
  engine::Ref<engine::Button> _bonusButton;
  engine::Ref<engine::Button> _statusButton;
  engine::Ref<engine::Button> _nameEditButton;
  engine::Ref<shared::Localize> localize;  // NOLINT(readability-identifier-naming)

 protected:
  /// The captions of the buttons from their keys ("TitleCharacterButtonKey", "Clothes", "Hair",
  /// "Missions", "Bonus", "Status", "Name edit").
  void Awake() override;
};

class TitleFooterMenuPresenter : public engine::Component {
 public:
  /// Takes the process-wide save manager.
  void Construct();
  /// Pays for a watched bonus video unless today's are used up.
  void OnAdRewarded();
  void OnAdClose();

  engine::Ref<TitleFooterMenuView> _view;
  engine::Ref<SettingPresenter> _settingPresenter;
  engine::Ref<fennick::AdMobRewardVideo> _adMobRewardVideo;
  /// A dialog to close once the reward is paid, when one is held.
  engine::Ref<fennick::DialogPresenter> _dialogPresenter;
  IShowable* _additionalPointPresenter = nullptr;
  IShowable* _missionPresenter = nullptr;
  engine::Ref<NameEditPresenter> _nameEditPresenter;
  engine::Ref<StatusPresenter> _statusPresenter;
  engine::Ref<ShopPresenter> _shopPresenter;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Listen();

  SaveDataManager* _saveDataManager = nullptr;
  fennick::RewardedVideoSubscription _video;
  bool _started = false;
};

}  // namespace larkmoor
