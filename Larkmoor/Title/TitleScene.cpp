#include "Larkmoor/Title/TitleScene.h"

#include "Larkmoor/Common/GameSettings.h"
#include "Larkmoor/Common/MasterData/MasterDataLoader.h"
#include "Larkmoor/InGame/Appearance/CharacterLoader.h"
#include "Larkmoor/Share/PlayerDataLoader.h"
#include "Larkmoor/Share/SaveDataInitializer.h"
#include "Larkmoor/Share/SaveDataManager.h"
#include "Packages/SaveStore/SaveStoreErrors.h"

namespace larkmoor {

void TitleScene::Construct(SaveDataInitializer& saveDataInitializer, MasterDataLoader& masterDataLoader,
                           PlayerDataLoader& playerDataLoader, CharacterLoader& characterLoader) {
  _saveDataInitializer = &saveDataInitializer;
  _masterDataLoader = &masterDataLoader;
  _playerDataLoader = &playerDataLoader;
  _characterLoader = &characterLoader;
}

void TitleScene::Awake() {
  Initialize();
  GameSettings::ApplyStored();
}

void TitleScene::Initialize() {
  if (!_saveDataInitializer) return;
  // A save file that cannot be opened is left alone: no first-start records over it.
  SaveDataManager* save = SaveDataManager::Instance();
  if (!save || save->OpenError()) return;
  try {
    _saveDataInitializer->CreateInitialData();
  } catch (const savestore::SaveFileError&) {
    // Nothing of it was written and the player has been told; the title still shows the
    // defaults, and the next start tries again.
  }
  LoadData();
}

void TitleScene::LoadData() {
  _masterDataLoader->Load();
  _playerDataLoader->Load();
  _characterLoader->LoadLastSelectedCharacterFromShop();
  _characterLoader->LoadLastSelectedCharacterFromShop();
}

}  // namespace larkmoor
