/*
 * Builds the project container on first use and, for each scene, a child container that falls back
 * to it. Installers fill both, and a scene gets its container as resolver once they have all run.
 */
#include "Packages/Injection/SceneContext.h"

#include "Engine/Core/Runtime.h"

namespace inject {

void ProjectContext::AddInstaller(Installer installer) {
  _installers.push_back(std::move(installer));
}

Container& ProjectContext::GetContainer() {
  if (!_container) {
    // Stored before the installers run, so one that calls GetContainer gets this container instead
    // of starting a second build. Installers added after this are not run.
    _container = std::make_unique<Container>();
    for (auto& installer : _installers) installer(*_container);
  }
  return *_container;
}

ProjectContext& ProjectContext::Current() {
  return engine::Runtime::Current().GetService<ProjectContext>();
}

Container& InstallScene(engine::Scene& scene, const std::vector<Installer>& installers) {
  auto container = std::make_shared<Container>(&ProjectContext::Current().GetContainer());
  // Installers are gathered first: installing may add objects to the scene.
  std::vector<engine::Ref<MonoInstaller>> placed;
  std::function<void(engine::GameObject&)> visit = [&](engine::GameObject& object) {
    for (auto* installer : object.GetComponents<MonoInstaller>()) placed.emplace_back(installer);
    for (auto* child : object.GetTransform().Children()) visit(child->GetGameObject());
  };
  for (auto* root : scene.GetRootGameObjects()) visit(*root);
  for (auto& installer : placed) {
    if (installer) installer->InstallBindings(*container);
  }
  // A binding made here replaces one a placed installer made for the same type.
  for (auto& installer : installers) installer(*container);
  scene.SetResolver(container);
  return *container;
}

}  // namespace inject
