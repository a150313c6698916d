#pragma once
/// One entry of the missions list: the quest's name, its reward and how far the player got
/// ("未挑戦", "挑戦中", "クリア"). The entry's button is not connected.
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Larkmoor/Common/PlayerData/QuestSaveDataRepository.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
namespace shared {
class Localize;
}

namespace larkmoor {

class QuestMasterDataRepository;
class RewardMasterDataRepository;
class SaveDataManager;

class MissionContentView : public engine::Component {
 public:
  /// The label of a progress, shown as written; another value is std::out_of_range.
  static std::string GetQuestState(QuestSaveDataRepository::QuestProgress progress);
  void SetButtonText(const std::string& text);

  engine::Ref<engine::Text> buttonText;        // NOLINT(readability-identifier-naming): the view's fields
  engine::Ref<engine::Text> nameText;          // NOLINT(readability-identifier-naming)
  engine::Ref<engine::Text> detailText;        // NOLINT(readability-identifier-naming)
  engine::Ref<engine::Button> purchaseButton;  // NOLINT(readability-identifier-naming)
  engine::Ref<shared::Localize> _localize;
};

class MissionContentPresenter : public engine::Component {
 public:
  void Construct(QuestMasterDataRepository& questMasterDataRepository, QuestSaveDataRepository& questSaveDataRepository,
                 SaveDataManager& saveDataManager, shared::Localize* localize,
                 RewardMasterDataRepository& rewardMasterDataRepository);

  void Initialize(int questId);
  void UpdateView();
  int QuestId() const { return _questId; }

  engine::Ref<MissionContentView> _view;

  /// The entry template: a cream card with the name, the reward and the progress badge.
  static engine::GameObject* Build(engine::Transform* parent);

 private:
  int _questId = 0;
  QuestMasterDataRepository* _questMasterDataRepository = nullptr;
  QuestSaveDataRepository* _questSaveDataRepository = nullptr;
  RewardMasterDataRepository* _rewardMasterDataRepository = nullptr;
  shared::Localize* _localize = nullptr;
};

}  // namespace larkmoor
