/*
 * Sets the scene up once, then watches two things each frame: the player's hp and whether the
 * enemy still exists. The flags set in Update are never cleared, so each panel and its sound come
 * once. Game over holds back the victory panel but not the reward, which is handed out on the
 * first frame the enemy is gone.
 */
#include "Larkmoor/Otherworld/OtherworldScene.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "FennickFramework/Sound/SoundManager.h"
#include "Larkmoor/Common/GameOverPresenter.h"
#include "Larkmoor/Common/MasterData/MasterDataLoader.h"
#include "Larkmoor/InGame/Appearance/CharacterLoader.h"
#include "Larkmoor/InGame/Character/CharacterInitializer.h"
#include "Larkmoor/Otherworld/CharacterDamageSystem.h"
#include "Larkmoor/Otherworld/Enemy.h"
#include "Larkmoor/Otherworld/VictoryPresenter.h"
#include "Larkmoor/Share/PlayerDataLoader.h"

namespace larkmoor {

void OtherworldScene::Construct(MasterDataLoader& masterDataLoader, PlayerDataLoader& playerDataLoader,
                                CharacterLoader& characterLoader) {
  _masterDataLoader = &masterDataLoader;
  _playerDataLoader = &playerDataLoader;
  _characterLoader = &characterLoader;
}

namespace {

void PlaySe(const char* name) {
  if (auto* sound = fennick::SoundManager::Instance()) sound->PlaySE(name);
}

}  // namespace

void OtherworldScene::Start() {
  if (auto* sound = fennick::SoundManager::Instance()) sound->PlayBGM(Music);
  if (_masterDataLoader) _masterDataLoader->Load();
  if (_playerDataLoader) _playerDataLoader->Load();
  if (_characterLoader) _characterLoader->LoadLastSelectedCharacter(engine::math::Identity());
  if (_characterInitializer) _characterInitializer->Initialize();
  // An empty reference in Update counts as a defeat only if it was filled here, so a scene without
  // an enemy is never won.
  _enemySeen = static_cast<bool>(_enemy);
}

void OtherworldScene::Update() {
  // Play goes on under the panel; it stays once shown.
  if (!_gameOver && _character && _character->GetHp() <= 0) {
    _gameOver = true;
    if (_gameOverPresenter) _gameOverPresenter->GetGameObject().SetActive(true);
    PlaySe("game_over");
  }
  if (!_enemySeen || _enemy) return;
  if (!_defeated) {
    // The reward is saved the moment the dragon falls, whatever happens next.
    _defeated = true;
    if (_victoryPresenter) _victoryPresenter->OnEnemyDefeated();
  }
  // A player who falls during the delay keeps the reward but sees no victory panel.
  if (_won || _gameOver) return;
  _sinceDefeat += engine::Time::DeltaTime();
  // The small allowance absorbs rounding in the summed frame times: a sum of 2.49995 passes, while
  // 2.4998 waits one more frame.
  if (_sinceDefeat + 1e-4f < VictoryDelay) return;
  _won = true;
  if (_victoryPresenter) _victoryPresenter->GetGameObject().SetActive(true);
  PlaySe("game_clear");
}

}  // namespace larkmoor
