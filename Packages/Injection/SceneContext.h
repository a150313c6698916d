#pragma once
/// The containers of a run: the project container (built once, before the first scene's, from
/// the project installers) and one container per scene, built from the scene's installers after
/// its objects exist and before they are injected.
#include <functional>
#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/RuntimeService.h"
#include "Engine/Core/Scene.h"
#include "Packages/Injection/Container.h"

namespace inject {

using Installer = std::function<void(Container&)>;

/// An installer placed in a scene, holding references to the scene objects its bindings name.
class MonoInstaller : public engine::Component {
 public:
  virtual void InstallBindings(Container& container) = 0;
};

/// The per-runtime project container.
class ProjectContext : public engine::RuntimeService {
 public:
  /// Installers run once, when the project container is first needed.
  void AddInstaller(Installer installer);
  Container& GetContainer();
  bool IsBuilt() const { return _container != nullptr; }

  static ProjectContext& Current();

 private:
  std::vector<Installer> _installers;
  std::unique_ptr<Container> _container;
};

/// Builds `scene`'s container: the MonoInstallers found in the scene, then `installers`, in
/// order. Call it last in a scene's builder; the engine injects the scene's components from it.
Container& InstallScene(engine::Scene& scene, const std::vector<Installer>& installers = {});

}  // namespace inject
