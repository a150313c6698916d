#pragma once
/// The title scene's start: first-start records, the master tables, the player's records and
/// the dressed preview character, all before anything else of the scene wakes.
#include "Engine/Core/Component.h"

namespace larkmoor {

class SaveDataInitializer;
class MasterDataLoader;
class PlayerDataLoader;
class CharacterLoader;

class TitleScene : public engine::Component {
 public:
  void Construct(SaveDataInitializer& saveDataInitializer, MasterDataLoader& masterDataLoader,
                 PlayerDataLoader& playerDataLoader, CharacterLoader& characterLoader);
  /// The player's settings (GameSettings), then Initialize.
  void Awake() override;
  void Initialize();
  void LoadData();

 private:
  SaveDataInitializer* _saveDataInitializer = nullptr;
  MasterDataLoader* _masterDataLoader = nullptr;
  PlayerDataLoader* _playerDataLoader = nullptr;
  CharacterLoader* _characterLoader = nullptr;
};

}  // namespace larkmoor
