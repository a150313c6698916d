/*
 * Loads the town's data in a fixed order and, on return from a mini-game, puts the player back at
 * the saved position.
 */
#include "Larkmoor/InGame/Scene/GameScene.h"

#include "Engine/Core/GameObject.h"
#include "Larkmoor/Common/GameData.h"
#include "Larkmoor/Common/MasterData/MasterDataLoader.h"
#include "Larkmoor/InGame/Appearance/CharacterLoader.h"
#include "Larkmoor/InGame/Character/CharacterInitializer.h"
#include "Larkmoor/Share/PlayerDataLoader.h"

namespace larkmoor {

void GameScene::Construct(MasterDataLoader& masterDataLoader, PlayerDataLoader& playerDataLoader,
                          CharacterLoader& characterLoader) {
  _masterDataLoader = &masterDataLoader;
  _playerDataLoader = &playerDataLoader;
  _characterLoader = &characterLoader;
}

// Construct must come first, as the three loaders are required; only the character initializer may
// be missing.
void GameScene::LoadData() {
  _masterDataLoader->Load();
  _playerDataLoader->Load();
  _characterLoader->LoadLastSelectedCharacter(engine::math::Identity());
  _characterLoader->LoadLastSelectedCharacter(engine::math::Identity());
  if (_characterInitializer) _characterInitializer->Initialize();
}

void GameScene::Start() {
  // Construct sets all three loaders together, so this one check stands for them all.
  if (!_masterDataLoader) return;
  LoadData();
  GameData* gameData = GameData::Instance();
  if (gameData && gameData->GameState() == GameSceneState::MiniGame) {
    // Set back to School so that a later start does not take itself for another return from the
    // mini-game.
    gameData->SetGameState(GameSceneState::School);
    if (_playerCharacter) _playerCharacter->GetTransform().SetPosition(gameData->LastPosition());
  }
}

}  // namespace larkmoor
