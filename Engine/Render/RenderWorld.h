#pragma once
/// What the renderer draws, kept up to date as components come and go: the enabled cameras,
/// lights, mesh renderers, skinned renderers and blob shadows of one runtime. It exists headless
/// too (Camera::Main reads it), and no frame searches the scene for them.
#include "Engine/Core/ComponentList.h"
#include "Engine/Core/RuntimeService.h"

namespace engine {

class BlobShadow;
class Camera;
class Light;
class MeshRenderer;
class Runtime;
class SkinnedMeshRenderer;

/// The per-runtime lists of drawn components.
class RenderWorld : public RuntimeService {
 public:
  /// The world of the current runtime (made on first use); nullptr when no runtime runs.
  static RenderWorld* Current();
  /// For LeaveSystems: the world if it still exists, nullptr during teardown.
  static RenderWorld* Existing();

  ComponentList<Camera> cameras;
  ComponentList<Light> lights;
  ComponentList<MeshRenderer> meshes;
  ComponentList<SkinnedMeshRenderer> skinnedMeshes;
  ComponentList<BlobShadow> shadows;
};

}  // namespace engine
