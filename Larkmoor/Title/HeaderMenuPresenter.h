#pragma once
/// The header of the title and the town: the money (refreshed at once on every change and
/// once a second besides), the player's name, and in the town the quest, warp and title buttons.
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace shared {
class Localize;
}

namespace larkmoor {

class SaveDataManager;
class CharacterNameRepository;
class GameScenePresenter;

class HeaderMenuView : public engine::Component {
 public:
  engine::Ref<engine::Text> moneyText;  // NOLINT(readability-identifier-naming): the view's fields
  engine::Ref<engine::Text> nameText;   // NOLINT(readability-identifier-naming)
  engine::Ref<engine::Button> _settingButton;
  engine::Ref<engine::Button> _additionalPointButton;
  engine::Ref<engine::Button> _questButton;
  engine::Ref<engine::Button> _warpButton;
  engine::Ref<engine::Button> _titleButton;
  engine::Ref<shared::Localize> localize;  // NOLINT(readability-identifier-naming)
};

/// Something the header opens (the settings panel, the bonus dialog, missions, warps).
class IShowable {
 public:
  virtual ~IShowable() = default;
  virtual void Show() = 0;
};

/// The header's buttons and its name and money. The money is read at Start and again whenever
/// the save manager says it changed (every write of the money does), never polled: a frame of
/// the town reads nothing from the save file.
class HeaderMenuPresenter : public engine::Component {
 public:
  void Construct(CharacterNameRepository& characterNameRepository);
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void RefreshMoney();

  engine::Ref<HeaderMenuView> _headerMenuView;
  engine::Ref<GameScenePresenter> _gameScenePresenter;
  IShowable* _settingView = nullptr;
  IShowable* _additionalPointPresenter = nullptr;
  IShowable* _missionPresenter = nullptr;
  IShowable* _warpPresenter = nullptr;

 private:
  void OnMoneyUpdated();

  engine::Ref<SaveDataManager> _saveDataManager;
  CharacterNameRepository* _characterNameRepository = nullptr;
  engine::Event<>::ListenerId _moneyListener = 0;
};

}  // namespace larkmoor
