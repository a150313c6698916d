/*
 * Holds references to seven repositories and has each one load its own table in turn. The loaded
 * sheets stay in the repositories, so this object carries no table data and look-ups go to the
 * repositories directly. Calling Load again reloads every table, and a table that fails on the
 * reload loses the sheet it had before.
 */
#pragma once
/// Loads the seven master tables at the start of a scene.
#include "Larkmoor/Common/MasterData/CharacterMasterDataRepository.h"
#include "Larkmoor/Common/MasterData/ClothesMasterDataRepository.h"
#include "Larkmoor/Common/MasterData/HairMasterDataRepository.h"
#include "Larkmoor/Common/MasterData/MapMasterDataRepository.h"
#include "Larkmoor/Common/MasterData/QuestMasterDataRepository.h"
#include "Larkmoor/Common/MasterData/RewardMasterDataRepository.h"
#include "Larkmoor/Common/MasterData/ShopMasterDataRepository.h"

namespace larkmoor {

class MasterDataLoader {
 public:
  // Each parameter has its own repository type, so passing two of them in the wrong order doesn't
  // compile.
  MasterDataLoader(QuestMasterDataRepository& questMasterDataRepository,
                   CharacterMasterDataRepository& characterMasterDataRepository,
                   ShopMasterDataRepository& shopMasterDataRepository,
                   ClothesMasterDataRepository& clothesMasterDataRepository,
                   RewardMasterDataRepository& rewardMasterDataRepository,
                   MapMasterDataRepository& mapMasterDataRepository, HairMasterDataRepository& hairMasterDataRepository)
      : _questMasterDataRepository(questMasterDataRepository),
        _characterMasterDataRepository(characterMasterDataRepository),
        _shopMasterDataRepository(shopMasterDataRepository),
        _clothesMasterDataRepository(clothesMasterDataRepository),
        _rewardMasterDataRepository(rewardMasterDataRepository),
        _mapMasterDataRepository(mapMasterDataRepository),
        _hairMasterDataRepository(hairMasterDataRepository) {}

  /// Loads every table; a table that fails logs its error and the others still load.
  void Load() {
    // The bool of each call is dropped, so the caller isn't told here which table failed. A
    // repository whose load failed answers with an empty list and finds no row.
    _questMasterDataRepository.Load();
    _characterMasterDataRepository.Load();
    _shopMasterDataRepository.Load();
    _clothesMasterDataRepository.Load();
    _rewardMasterDataRepository.Load();
    _mapMasterDataRepository.Load();
    _hairMasterDataRepository.Load();
  }

 private:
  // The loader doesn't own the repositories; they have to outlive it.
  QuestMasterDataRepository& _questMasterDataRepository;
  CharacterMasterDataRepository& _characterMasterDataRepository;
  ShopMasterDataRepository& _shopMasterDataRepository;
  ClothesMasterDataRepository& _clothesMasterDataRepository;
  RewardMasterDataRepository& _rewardMasterDataRepository;
  MapMasterDataRepository& _mapMasterDataRepository;
  HairMasterDataRepository& _hairMasterDataRepository;
};

}  // namespace larkmoor
