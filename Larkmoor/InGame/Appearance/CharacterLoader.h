#pragma once
/// Builds the player's model from the saved choice (character, clothes, hair colour).
#include "Engine/Core/Math.h"

namespace larkmoor {

class PlayerDataRepository;
class CharacterChanger;
class ShopUseCase;
class CharacterHairChanger;

class CharacterLoader {
 public:
  CharacterLoader(PlayerDataRepository& playerDataRepository, CharacterChanger& characterChanger,
                  ShopUseCase& shopUseCase, CharacterHairChanger& characterHairChanger)
      : _playerDataRepository(playerDataRepository),
        _characterChanger(characterChanger),
        _shopUseCase(shopUseCase),
        _characterHairChanger(characterHairChanger) {}

  /// False (nothing changed) when the saved character or clothes is not in the tables.
  bool LoadLastSelectedCharacter(const engine::Quaternion& rotation);
  /// The same, turned to face the viewer (the title and the shop).
  bool LoadLastSelectedCharacterFromShop();
  bool LoadLastHair();

 private:
  PlayerDataRepository& _playerDataRepository;
  CharacterChanger& _characterChanger;
  ShopUseCase& _shopUseCase;
  CharacterHairChanger& _characterHairChanger;
};

}  // namespace larkmoor
