/*
 * Turns the saved selection into a visible model. The save is read, each id is checked against the
 * shop tables and replaced where they lack it, then CharacterChanger builds the model and
 * CharacterHairChanger colours it. The order matters: clothes are checked against the character
 * already settled on, and the hair changer searches the model just built.
 */
#include "Larkmoor/InGame/Appearance/CharacterLoader.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "Engine/Core/Debug.h"
#include "Larkmoor/Common/MasterData/ShopUseCase.h"
#include "Larkmoor/Common/PlayerData/PlayerDataRepository.h"
#include "Larkmoor/Common/PlayerData/ShopPurchaser.h"
#include "Larkmoor/InGame/Appearance/CharacterChanger.h"
#include "Larkmoor/InGame/Appearance/CharacterHairChanger.h"
#include "Larkmoor/Share/GameConstants.h"

namespace larkmoor {

bool CharacterLoader::LoadLastSelectedCharacter(const engine::Quaternion& rotation) {
  auto saved = _playerDataRepository.LoadPlayerData();
  // With no save, a default PlayerData goes through the same checks.
  PlayerData choice = saved.value_or(PlayerData{});
  // A selection the tables cannot show (an odd or damaged save) is shown as the nearest one
  // they can; the saved record is left as it is.
  auto fallBack = [this, &choice](const std::string& what) {
    // The flag lasts as long as the loader, so later loads stay quiet too. Since only the first
    // fallback is logged, and before `choice` is altered, the message shows the ids as saved.
    if (std::exchange(_reportedFallback, true)) return;
    engine::Debug::LogWarning("The saved selection (character " + std::to_string(choice.CharacterId) + ", clothes " +
                              std::to_string(choice.ClothesId) + ", hair " + std::to_string(choice.HairId) + ") " +
                              what);
  };
  Entity_Character::Param character;
  Entity_Clothes::Param clothes;
  if (!_shopUseCase.GetCharacter(choice.CharacterId, character)) {
    fallBack("names a character the tables lack; the first character is shown");
    choice.CharacterId = GameConstants::DefaultCharacterId;
    if (!_shopUseCase.GetCharacter(choice.CharacterId, character)) return false;
  }
  // Clothes that exist but belong to another character are refused as well, which also catches the
  // old clothes after the character itself was replaced.
  if (!_shopUseCase.GetClothes(choice.ClothesId, clothes) || clothes.characterId != choice.CharacterId) {
    fallBack("names clothes the character does not have; its default clothes are shown");
    try {
      choice.ClothesId = ShopPurchaser::GetDefaultClothesId(choice.CharacterId);
    } catch (const std::out_of_range&) {
      choice.ClothesId = GameConstants::DefaultClothesId;
    }
    if (!_shopUseCase.GetClothes(choice.ClothesId, clothes)) return false;
  }
  // Both table rows are in hand by now, so the false returns above leave the current model
  // standing.
  _characterChanger.Change(choice.CharacterId, character.path, choice.ClothesId, clothes.path, rotation);
  // Hair id 0 means the default colour and is not looked up; an empty string for another id means
  // the table lacks it.
  std::string color = choice.HairId != 0 ? _shopUseCase.GetHairString(choice.HairId) : "default";
  if (color.empty()) {
    fallBack("names a hair colour the tables lack; the default hair is shown");
    color = "default";
  }
  _characterHairChanger.Change(choice.CharacterId, color);
  return true;
}

bool CharacterLoader::LoadLastSelectedCharacterFromShop() {
  return LoadLastSelectedCharacter(engine::math::Euler(0.0f, 180.0f, 0.0f));
}

// Recolours the model already standing, without rebuilding it. Returns false and leaves the hair
// alone when the saved hair id is 0.
bool CharacterLoader::LoadLastHair() {
  auto saved = _playerDataRepository.LoadPlayerData();
  PlayerData choice = saved.value_or(PlayerData{});
  if (choice.HairId == 0) return false;
  const std::string color = _shopUseCase.GetHairString(choice.HairId);
  _characterHairChanger.Change(choice.CharacterId, color.empty() ? "default" : color);
  return true;
}

}  // namespace larkmoor
