#pragma once
/// The town's start: tables, records and the player's model, then puts the player back where a
/// mini-game was entered when returning from one.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace larkmoor {

class MasterDataLoader;
class PlayerDataLoader;
class CharacterLoader;
class CharacterInitializer;

class GameScene : public engine::Component {
 public:
  void Construct(MasterDataLoader& masterDataLoader, PlayerDataLoader& playerDataLoader, CharacterLoader& characterLoader);
  void Start() override;
  void LoadData();

  engine::Ref<CharacterInitializer> _characterInitializer;
  engine::Ref<engine::GameObject> _playerCharacter;

 private:
  MasterDataLoader* _masterDataLoader = nullptr;
  PlayerDataLoader* _playerDataLoader = nullptr;
  CharacterLoader* _characterLoader = nullptr;
};

}  // namespace larkmoor
