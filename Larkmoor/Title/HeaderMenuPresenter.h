#pragma once
/// The header of the title and the town: the money (refreshed at once on every change and
/// once a second besides), the player's name, and in the town the quest, warp and title buttons.
#include <cstdint>
#include <optional>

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

/// A panel that opens by being activated (put it on the panel's root object).
class ShowablePanel : public engine::Component, public IShowable {
 public:
  void Show() override;
};

/// The header's buttons and its name and money. The money is shown at Start, at once whenever
/// the save manager says it changed, and once a second besides (which catches a write of the
/// money that told nobody). The once-a-second look reads the file only when the save file's
/// change count moved, so a frame in which nothing was saved reads nothing and allocates nothing.
class HeaderMenuPresenter : public engine::Component {
 public:
  static constexpr float UpdateIntervalTime = 1.0f;

  void Construct(CharacterNameRepository& characterNameRepository);
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  /// Reads the money and shows it.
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
  float elapsedTime = 0;  // NOLINT(readability-identifier-naming)
  /// The save file's change count when the money was last read, and the amount shown.
  std::uint64_t _readAtChange = 0;
  std::optional<int> _shownMoney;
};

}  // namespace larkmoor
