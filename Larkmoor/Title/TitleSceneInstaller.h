#pragma once
/// The title scene's bindings: its loaders, repositories, use cases, the process-wide save
/// manager, and the preview character's changers.
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Packages/Injection/Container.h"
#include "Shared/Localize.h"

namespace larkmoor {

/// The bindings both the title and the town make: repositories, master tables, loaders, the
/// use cases, the save manager, the character loader with the changers on `character`, and the
/// missions list's entries.
void InstallCommonSceneBindings(inject::Container& container, engine::GameObject* character);

class TitleSceneInstaller {
 public:
  /// `shopEntry` builds one shop entry (the factory's template); `localize` is the scene's text
  /// lookup.
  TitleSceneInstaller(engine::GameObject* character, shared::Localize* localize = nullptr,
                      engine::PrefabBuilder shopEntry = {})
      : _character(character), _localize(localize), _shopEntry(std::move(shopEntry)) {}
  void InstallBindings(inject::Container& container) const;
  void operator()(inject::Container& container) const { InstallBindings(container); }

 private:
  engine::Ref<engine::GameObject> _character;
  engine::Ref<shared::Localize> _localize;
  engine::PrefabBuilder _shopEntry;
};

/// The project-wide bindings: the map table every scene's loader shares.
class CityProjectInstaller {
 public:
  void InstallBindings(inject::Container& container) const;
  void operator()(inject::Container& container) const { InstallBindings(container); }
};

}  // namespace larkmoor
