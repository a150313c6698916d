#pragma once
/// The GL copies of meshes and textures, made on first draw, refreshed when the CPU copy's
/// version moves and deleted once the CPU copy is gone.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "Engine/Render/Mesh.h"
#include "Engine/Render/Texture.h"

namespace engine {

/// A mesh in GL buffers.
struct GpuMesh {
  unsigned vao = 0;
  unsigned vbo = 0;
  unsigned ibo = 0;
  std::uint32_t indexCount = 0;
  std::uint64_t version = 0;
  std::vector<SubMesh> subMeshes;
};

/// Uploads and keeps GL objects for the meshes and textures drawn; needs a current context.
class GpuCache {
 public:
  GpuCache();
  ~GpuCache();
  GpuCache(const GpuCache&) = delete;
  GpuCache& operator=(const GpuCache&) = delete;

  /// The GL texture of `texture`; the 1x1 white texture for null.
  unsigned Texture(const TexturePtr& texture);
  const GpuMesh& Mesh(const MeshPtr& mesh);
  /// A mesh whose vertices change every frame (CPU skinning), kept under `key`.
  const GpuMesh& DynamicMesh(const void* key, const std::vector<MeshVertex>& vertices, const MeshPtr& topology);
  unsigned White() const { return _white; }
  /// Deletes the GL copies of meshes and textures nobody holds any more, and the dynamic meshes
  /// not drawn since the last sweep.
  void Sweep();
  /// Creates a GL texture from RGBA rows (first row at the top).
  static unsigned CreateTexture(int width, int height, const std::uint8_t* rgba, bool linear);
  static void DeleteTexture(unsigned id);

 private:
  struct TextureEntry {
    std::weak_ptr<engine::Texture> source;
    unsigned id = 0;
    std::uint64_t version = 0;
  };
  struct MeshEntry {
    std::weak_ptr<engine::Mesh> source;
    GpuMesh gpu;
  };
  static void Upload(GpuMesh& gpu, const std::vector<MeshVertex>& vertices, const engine::Mesh& topology, bool dynamic);
  static void Release(GpuMesh& gpu);

  unsigned _white = 0;
  std::unordered_map<const engine::Texture*, TextureEntry> _textures;
  std::unordered_map<const engine::Mesh*, MeshEntry> _meshes;
  struct DynamicEntry {
    GpuMesh gpu;
    std::weak_ptr<engine::Mesh> topology;
    bool used = false;
  };
  std::unordered_map<const void*, DynamicEntry> _dynamic;
};

}  // namespace engine
