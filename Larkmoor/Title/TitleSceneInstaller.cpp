/*
 * Fills an injection container with the objects a scene is built from. The title installer binds
 * what it alone uses, some of it only when its optional constructor arguments were given, then
 * hands over to the shared function for the repositories, loaders and use cases. The project
 * installer stands apart from that path and binds just the map table and a master data loader.
 */
#include "Larkmoor/Title/TitleSceneInstaller.h"

#include "Engine/UI/PointOverUGUIChecker.h"
#include "Larkmoor/Common/CharacterStatus.h"
#include "Larkmoor/Common/DamageSystem.h"
#include "Larkmoor/Common/MasterData/MasterDataLoader.h"
#include "Larkmoor/Common/MasterData/ShopUseCase.h"
#include "Larkmoor/Common/PlayerData/CharacterNameRepository.h"
#include "Larkmoor/Common/PlayerData/CharacterStatusRepository.h"
#include "Larkmoor/Common/PlayerData/InventoryPlayerDataRepository.h"
#include "Larkmoor/Common/PlayerData/PlayerDataRepository.h"
#include "Larkmoor/Common/PlayerData/QuestSaveDataRepository.h"
#include "Larkmoor/Common/PlayerData/ShopPlayerDataRepository.h"
#include "Larkmoor/Common/PlayerData/ShopPurchaser.h"
#include "Larkmoor/InGame/Appearance/CharacterChanger.h"
#include "Larkmoor/InGame/Appearance/CharacterHairChanger.h"
#include "Larkmoor/InGame/Appearance/CharacterLoader.h"
#include "Larkmoor/Share/PlayerDataLoader.h"
#include "Larkmoor/Share/SaveDataInitializer.h"
#include "Larkmoor/Share/SaveDataManager.h"
#include "Larkmoor/Title/MissionContentPresenter.h"
#include "Larkmoor/Title/ShopProductContentPresenter.h"
#include "Shared/Localize.h"

namespace larkmoor {

// Both appearance changers are looked up on the one `character` object, so it has to carry the two
// components.
void InstallCommonSceneBindings(inject::Container& c, engine::GameObject* character) {
  c.Bind<engine::PointOverUGUIChecker>().AsSingle();
  c.Bind<CharacterChanger>().FromComponentOn(character);
  c.Bind<CharacterHairChanger>().FromComponentOn(character);
  c.Bind<ShopUseCase>().AsSingle();
  c.Bind<ShopPurchaser>().AsSingle();
  c.Bind<CharacterStatusRepository>().AsSingle();
  c.Bind<CharacterNameRepository>().AsSingle();
  c.Bind<QuestSaveDataRepository>().AsSingle();
  c.Bind<InventoryPlayerDataRepository>().AsSingle();
  c.Bind<ShopPlayerDataRepository>().AsSingle();
  c.Bind<PlayerDataRepository>().AsSingle();
  c.Bind<QuestMasterDataRepository>().AsSingle();
  c.Bind<CharacterMasterDataRepository>().AsSingle();
  c.Bind<ShopMasterDataRepository>().AsSingle();
  c.Bind<ClothesMasterDataRepository>().AsSingle();
  c.Bind<RewardMasterDataRepository>().AsSingle();
  c.Bind<HairMasterDataRepository>().AsSingle();
  c.Bind<MasterDataLoader>().AsSingle();
  c.Bind<PlayerDataLoader>().AsSingle();
  // The lambda puts off the Instance() call until the container runs it, so the manager need not
  // exist yet while bindings are being installed.
  c.Bind<SaveDataManager>().FromMethod([](inject::Container&) { return SaveDataManager::Instance(); });
  c.Bind<CharacterLoader>().AsSingle();
  c.Bind<DamageSystem>().AsSingle();
  c.BindFactory<MissionContentPresenter>(MissionContentPresenter::Build);
}

void TitleSceneInstaller::InstallBindings(inject::Container& c) const {
  c.Bind<SaveDataInitializer>().AsSingle();
  // The shop entry builder defaults to empty; without one, no factory for shop entries is bound at
  // all.
  if (_shopEntry) c.BindFactory<ShopProductContentPresenter>(_shopEntry);
  c.Bind<CharacterStatus>().AsSingle();
  // The text lookup is an existing scene object handed over by reference, so the null check must
  // come before the dereference.
  if (_localize) c.Bind<shared::Localize>().FromInstance(*_localize.Get());
  InstallCommonSceneBindings(c, _character.Get());
}

void CityProjectInstaller::InstallBindings(inject::Container& c) const {
  c.Bind<MapMasterDataRepository>().AsSingle();
  c.Bind<MasterDataLoader>().AsSingle();
}

}  // namespace larkmoor
