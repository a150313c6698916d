#include "Larkmoor/Otherworld/OtherworldScene.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Larkmoor/Common/GameOverPresenter.h"
#include "Larkmoor/Common/MasterData/MasterDataLoader.h"
#include "Larkmoor/InGame/Appearance/CharacterLoader.h"
#include "Larkmoor/InGame/Character/CharacterInitializer.h"
#include "Larkmoor/Otherworld/CharacterDamageSystem.h"
#include "Larkmoor/Otherworld/Enemy.h"
#include "Larkmoor/Share/PlayerDataLoader.h"

namespace larkmoor {

void OtherworldScene::Construct(MasterDataLoader& masterDataLoader, PlayerDataLoader& playerDataLoader,
                                CharacterLoader& characterLoader) {
  _masterDataLoader = &masterDataLoader;
  _playerDataLoader = &playerDataLoader;
  _characterLoader = &characterLoader;
}

void OtherworldScene::Start() {
  if (_masterDataLoader) _masterDataLoader->Load();
  if (_playerDataLoader) _playerDataLoader->Load();
  if (_characterLoader) _characterLoader->LoadLastSelectedCharacter(engine::math::Identity());
  if (_characterInitializer) _characterInitializer->Initialize();
  _enemySeen = static_cast<bool>(_enemy);
}

void OtherworldScene::Update() {
  // Play goes on under the panel; it stays once shown.
  if (!_gameOver && _character && _character->GetHp() <= 0) {
    _gameOver = true;
    if (_gameOverPresenter) _gameOverPresenter->GetGameObject().SetActive(true);
  }
  if (_won || _gameOver || !_enemySeen || _enemy) return;
  _sinceDefeat += engine::Time::DeltaTime();
  if (_sinceDefeat + 1e-4f < VictoryDelay) return;
  _won = true;
  if (_victoryPanel) _victoryPanel->SetActive(true);
}

}  // namespace larkmoor
