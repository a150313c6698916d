#pragma once
/// Draws lit meshes for one camera: the depth-tested 3D part of a frame.
#include <memory>
#include <span>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Render/GpuCache.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/ShaderLibrary.h"

namespace engine {

/// The light and fog a pass draws with.
struct SceneLighting {
  /// Direction the light travels (from the light into the scene), normalised.
  Vector3 direction{0.3f, -0.8f, 0.5f};
  Color color{1.0f, 0.96f, 0.9f, 1};
  float intensity = 1.0f;
  Color ambient{0.45f, 0.5f, 0.6f, 1};
  Color fogColor{0.55f, 0.78f, 0.95f, 1};
  float fogStart = 40;
  float fogEnd = 140;
};

/// One camera's view of the scene.
struct ViewSetup {
  Matrix4x4 view{1};
  Matrix4x4 projection{1};
  Vector3 cameraPosition{0, 0, 0};
  /// Viewport in pixels, origin bottom-left.
  int x = 0, y = 0, width = 1, height = 1;
  Color clearColor = Color::Hex(0x8FD3F4);
  /// The alpha cleared to: 0 for a picture to be laid over something else.
  float clearAlpha = 1;
  bool clearColorBuffer = true;
};

/// Issues the GL calls of the 3D view; meshes upload through the cache on first draw.
class MeshPass {
 public:
  MeshPass(ShaderLibrary& shaders, GpuCache& cache);
  ~MeshPass();
  MeshPass(const MeshPass&) = delete;
  MeshPass& operator=(const MeshPass&) = delete;

  void Begin(const ViewSetup& view, const SceneLighting& lighting);
  /// Draws each sub-mesh with the material of the same slot (the last one for extra slots);
  /// a null material draws white.
  void Draw(const GpuMesh& mesh, const Matrix4x4& model, std::span<const MaterialPtr> materials);
  void Draw(const MeshPtr& mesh, const Matrix4x4& model, std::span<const MaterialPtr> materials);
  /// A soft round shadow lying on the horizontal plane through `center`.
  void BlobShadow(const Vector3& center, float radius, float opacity);
  void End();
  int DrawCalls() const { return _drawCalls; }

 private:
  void Flush(const GpuMesh& mesh, const SubMesh& range, const Matrix4x4& model, const Material* material);
  struct Blob {
    Vector3 center;
    float radius;
    float opacity;
  };
  ShaderLibrary& _shaders;
  GpuCache& _cache;
  ViewSetup _view;
  SceneLighting _lighting;
  Matrix4x4 _viewProjection{1};
  std::vector<Blob> _blobs;
  std::shared_ptr<Mesh> _quad;
  int _drawCalls = 0;
  const ShaderProgram* _current = nullptr;
};

}  // namespace engine
