#include "Larkmoor/InGame/Appearance/CharacterLoader.h"

#include "Larkmoor/Common/MasterData/ShopUseCase.h"
#include "Larkmoor/Common/PlayerData/PlayerDataRepository.h"
#include "Larkmoor/InGame/Appearance/CharacterChanger.h"
#include "Larkmoor/InGame/Appearance/CharacterHairChanger.h"

namespace larkmoor {

bool CharacterLoader::LoadLastSelectedCharacter(const engine::Quaternion& rotation) {
  auto saved = _playerDataRepository.LoadPlayerData();
  PlayerData choice = saved.value_or(PlayerData{});
  Entity_Character::Param character;
  Entity_Clothes::Param clothes;
  if (!_shopUseCase.GetCharacter(choice.CharacterId, character)) return false;
  if (!_shopUseCase.GetClothes(choice.ClothesId, clothes)) return false;
  _characterChanger.Change(choice.CharacterId, character.path, choice.ClothesId, clothes.path, rotation);
  std::string color = choice.HairId != 0 ? _shopUseCase.GetHairString(choice.HairId) : "default";
  _characterHairChanger.Change(choice.CharacterId, color);
  return true;
}

bool CharacterLoader::LoadLastSelectedCharacterFromShop() {
  return LoadLastSelectedCharacter(engine::math::Euler(0.0f, 180.0f, 0.0f));
}

bool CharacterLoader::LoadLastHair() {
  auto saved = _playerDataRepository.LoadPlayerData();
  PlayerData choice = saved.value_or(PlayerData{});
  if (choice.HairId == 0) return false;
  _characterHairChanger.Change(choice.CharacterId, _shopUseCase.GetHairString(choice.HairId));
  return true;
}

}  // namespace larkmoor
