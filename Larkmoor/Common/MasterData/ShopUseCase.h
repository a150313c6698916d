/*
 * Passes look-ups by id on to the repositories and returns their answers unchanged. It keeps no
 * rows of its own, so a look-up reflects whatever the repository's latest Load left, and before a
 * load the clothes and hair look-ups find nothing.
 */
#pragma once
/// The character, clothes and hair look-ups that the shop entries and the character loader need.
#include <string>

#include "Larkmoor/Common/MasterData/CharacterMasterDataRepository.h"
#include "Larkmoor/Common/MasterData/ClothesMasterDataRepository.h"
#include "Larkmoor/Common/MasterData/HairMasterDataRepository.h"
#include "Larkmoor/Common/MasterData/ShopMasterDataRepository.h"

namespace larkmoor {

// Holds references only, so the repositories have to outlive it.
class ShopUseCase {
 public:
  ShopUseCase(CharacterMasterDataRepository& characterMasterDataRepository,
              ShopMasterDataRepository& shopMasterDataRepository,
              ClothesMasterDataRepository& clothesMasterDataRepository,
              HairMasterDataRepository& hairMasterDataRepository)
      : _characterMasterDataRepository(characterMasterDataRepository),
        _shopMasterDataRepository(shopMasterDataRepository),
        _clothesMasterDataRepository(clothesMasterDataRepository),
        _hairMasterDataRepository(hairMasterDataRepository) {}

  bool GetCharacter(int id, Entity_Character::Param& param) const {
    return _characterMasterDataRepository.GetCharacter(id, param);
  }
  bool GetClothes(int id, Entity_Clothes::Param& param) const {
    return _clothesMasterDataRepository.GetClothes(id, param);
  }
  bool GetHair(int id, Entity_Hair::Param& param) const { return _hairMasterDataRepository.GetHair(id, param); }
  // An empty string comes back both for an unknown id and for a row whose color is empty; use the
  // bool of GetHair where the difference matters.
  std::string GetHairString(int id) const { return _hairMasterDataRepository.GethairString(id); }

 private:
  CharacterMasterDataRepository& _characterMasterDataRepository;
  ShopMasterDataRepository& _shopMasterDataRepository;
  ClothesMasterDataRepository& _clothesMasterDataRepository;
  HairMasterDataRepository& _hairMasterDataRepository;
};

}  // namespace larkmoor
