#pragma once
/// The title scene's bindings: its loaders, repositories, use cases, the process-wide save
/// manager, and the preview character's changers.
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Packages/Injection/Container.h"

namespace larkmoor {

/// The bindings both the title and the town make: repositories, master tables, loaders, the
/// use cases, the save manager and the character loader with the changers on `character`.
void InstallCommonSceneBindings(inject::Container& container, engine::GameObject* character);

class TitleSceneInstaller {
 public:
  explicit TitleSceneInstaller(engine::GameObject* character) : _character(character) {}
  void InstallBindings(inject::Container& container) const;
  void operator()(inject::Container& container) const { InstallBindings(container); }

 private:
  engine::Ref<engine::GameObject> _character;
};

/// The project-wide bindings: the map table every scene's loader shares.
class CityProjectInstaller {
 public:
  void InstallBindings(inject::Container& container) const;
  void operator()(inject::Container& container) const { InstallBindings(container); }
};

}  // namespace larkmoor
