#pragma once
/// The other world's start and watch: loads the tables, the records and the player's model,
/// finishes the body, then every frame shows the game-over panel once the player's hp is gone
/// and the victory panel a moment after the dragon falls. Its music plays from the start.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace larkmoor {

class MasterDataLoader;
class PlayerDataLoader;
class CharacterLoader;
class CharacterInitializer;
class CharacterDamageSystem;
class GameOverPresenter;
class Enemy;
class VictoryPresenter;

class OtherworldScene : public engine::Component {
 public:
  /// Seconds between the dragon's fall and the victory panel: time to watch it collapse.
  static constexpr float VictoryDelay = 2.5f;
  static constexpr const char* Music = "bgm_otherworld";

  void Construct(MasterDataLoader& masterDataLoader, PlayerDataLoader& playerDataLoader,
                 CharacterLoader& characterLoader);
  void Start() override;
  void Update() override;
  bool IsGameOver() const { return _gameOver; }
  bool IsWon() const { return _won; }

  engine::Ref<CharacterInitializer> _characterInitializer;
  engine::Ref<CharacterDamageSystem> _character;
  engine::Ref<GameOverPresenter> _gameOverPresenter;
  /// The dragon, and the panel shown once it has been defeated (told at once, shown later).
  engine::Ref<Enemy> _enemy;
  engine::Ref<VictoryPresenter> _victoryPresenter;

 private:
  MasterDataLoader* _masterDataLoader = nullptr;
  PlayerDataLoader* _playerDataLoader = nullptr;
  CharacterLoader* _characterLoader = nullptr;
  bool _gameOver = false;
  bool _won = false;
  bool _enemySeen = false;
  bool _defeated = false;
  float _sinceDefeat = 0.0f;
};

}  // namespace larkmoor
