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

  /// Builds the saved choice; a character, clothes or hair colour the tables lack is shown as the
  /// first character, the character's default clothes or the default hair (one warning). False
  /// (nothing changed) only when the tables lack even those.
  bool LoadLastSelectedCharacter(const engine::Quaternion& rotation);
  /// The same, turned to face the viewer (the title and the shop).
  bool LoadLastSelectedCharacterFromShop();
  bool LoadLastHair();

 private:
  PlayerDataRepository& _playerDataRepository;
  CharacterChanger& _characterChanger;
  ShopUseCase& _shopUseCase;
  CharacterHairChanger& _characterHairChanger;
  bool _reportedFallback = false;
};

}  // namespace larkmoor
