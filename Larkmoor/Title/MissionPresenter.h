#pragma once
/// The missions list: every quest of the table with its reward and the player's progress,
/// rebuilt from the tables and the saved progress each time it opens (the same in the title and
/// in the town). It only shows: quests are cleared in the town.
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Larkmoor/Title/HeaderMenuPresenter.h"
#include "Packages/Injection/Container.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
namespace shared {
class Localize;
}

namespace larkmoor {

class MissionContentPresenter;
class QuestMasterDataRepository;
class QuestSaveDataRepository;

class MissionView : public engine::Component {
 public:
  void Construct(shared::Localize* localize) { _localize = localize; }
  void Awake() override;

  engine::Ref<engine::Button> backButton;  // NOLINT(readability-identifier-naming): the view's fields
  /// The caption; its text is the lookup key ("Missions").
  engine::Ref<engine::Text> _captionText;

 private:
  shared::Localize* _localize = nullptr;
};

class MissionPresenter : public engine::Component, public IShowable {
 public:
  void Construct(inject::Factory<MissionContentPresenter>& factory,
                 QuestMasterDataRepository& questMasterDataRepository, QuestSaveDataRepository& questSaveDataRepository,
                 shared::Localize* localize);
  /// Shows the list and rebuilds it.
  void Show() override;
  void Initialize();
  const std::vector<engine::Ref<MissionContentPresenter>>& Entries() const { return _entries; }

  engine::Ref<MissionView> _view;
  engine::Ref<engine::Transform> Content;  // NOLINT(readability-identifier-naming): the game's own name

 protected:
  void Awake() override;

 private:
  inject::Factory<MissionContentPresenter>* _factory = nullptr;
  QuestMasterDataRepository* _questMasterDataRepository = nullptr;
  QuestSaveDataRepository* _questSaveDataRepository = nullptr;
  shared::Localize* _localize = nullptr;
  std::vector<engine::Ref<MissionContentPresenter>> _entries;
  bool _bound = false;
};

}  // namespace larkmoor
