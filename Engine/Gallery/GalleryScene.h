#pragma once
/// "Engine/Gallery": every interface control and every mesh primitive in one scene, in the
/// game's look, for trying things out by hand and for the render tests.
#include <string_view>

namespace engine {

class SceneRegistry;
class Scene;

/// Builds and registers the gallery scene.
class GalleryScene {
 public:
  static constexpr std::string_view Path = "Engine/Gallery";
  static void Register(SceneRegistry& registry);
  static void Build(Scene& scene);
};

}  // namespace engine
