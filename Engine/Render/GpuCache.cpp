/*
 * Keeps OpenGL copies of textures and meshes, making or refreshing one when it is asked for and
 * its source has changed. Entries are found by address and hold weak handles, so the cache does
 * not keep a source alive, and a version number shows when its data has moved on. Vertices that
 * the caller recomputes take a separate path and are uploaded on each call. Sweep frees what has
 * died or gone unused. Creation, use and destruction all need the GL context to be current.
 */
#include "Engine/Render/GpuCache.h"

#include <epoxy/gl.h>

#include <cstddef>
#include <utility>

namespace engine {

GpuCache::GpuCache() {
  const std::uint8_t white[4] = {255, 255, 255, 255};
  // Returned by Texture for a null handle, so callers need no special case for an untextured
  // material.
  _white = CreateTexture(1, 1, white, false);
}

GpuCache::~GpuCache() {
  DeleteTexture(_white);
  for (auto& [key, entry] : _textures) DeleteTexture(entry.id);
  for (auto& [key, entry] : _meshes) Release(entry.gpu);
  for (auto& [key, entry] : _dynamic) Release(entry.gpu);
}

unsigned GpuCache::CreateTexture(int width, int height, const std::uint8_t* rgba, bool linear) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  const GLint filter = linear ? GL_LINEAR : GL_NEAREST;
  // Only level 0 is uploaded, and GL's default minifying filter expects mipmaps, so without this
  // the texture would count as incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return id;
}

void GpuCache::DeleteTexture(unsigned id) {
  if (id != 0) glDeleteTextures(1, &id);
}

unsigned GpuCache::Texture(const TexturePtr& texture) {
  if (!texture) return _white;
  auto& entry = _textures[texture.get()];
  // A new texture may reuse the address of a dead one: the weak handle tells them apart.
  if (entry.id != 0 && entry.source.lock() == texture && entry.version == texture->Version()) return entry.id;
  // Reached when the entry is new, outdated or left by a dead texture. An id of 0 has nothing to
  // free and is ignored.
  DeleteTexture(entry.id);
  entry.source = texture;
  entry.version = texture->Version();
  entry.id = CreateTexture(texture->Width(), texture->Height(), texture->Pixels().data(),
                           texture->Filter() == TextureFilter::Linear);
  return entry.id;
}

void GpuCache::Upload(GpuMesh& gpu, const std::vector<MeshVertex>& vertices, const engine::Mesh& topology,
                      bool dynamic) {
  const GLenum usage = dynamic ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
  // The vertex array remembers the attribute layout and the index buffer, so this is set up once
  // per GpuMesh and later uploads just bind it.
  if (gpu.vao == 0) {
    glGenVertexArrays(1, &gpu.vao);
    glGenBuffers(1, &gpu.vbo);
    glGenBuffers(1, &gpu.ibo);
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    // GL takes attribute offsets into the bound buffer as pointers.
    // NOLINTBEGIN(performance-no-int-to-ptr)
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, color)));
    // NOLINTEND(performance-no-int-to-ptr)
  }
  glBindVertexArray(gpu.vao);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)), vertices.data(), usage);
  // For a dynamic mesh the indices are sent again only when the topology's version differs. The
  // data lands in this mesh's own index buffer because binding the vertex array brought that
  // buffer back.
  if (gpu.version != topology.Version() || !dynamic) {
    const auto& indices = topology.Indices();
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    gpu.indexCount = static_cast<std::uint32_t>(indices.size());
    gpu.subMeshes = topology.SubMeshes();
  }
  gpu.version = topology.Version();
  glBindVertexArray(0);
}

void GpuCache::Release(GpuMesh& gpu) {
  if (gpu.vao == 0) return;
  glDeleteVertexArrays(1, &gpu.vao);
  glDeleteBuffers(1, &gpu.vbo);
  glDeleteBuffers(1, &gpu.ibo);
  // Zeroed ids make a second Release do nothing and the next Upload create new objects.
  gpu = {};
}

const GpuMesh& GpuCache::Mesh(const MeshPtr& mesh) {
  auto& entry = _meshes[mesh.get()];
  if (entry.gpu.vao != 0 && entry.source.lock() == mesh && entry.gpu.version == mesh->Version()) return entry.gpu;
  // The same mesh at a newer version keeps its GL objects and has its buffers refilled; another
  // mesh at a reused address starts afresh. `mesh` must not be null, as it is read without a test.
  if (entry.source.lock() != mesh) Release(entry.gpu);
  entry.source = mesh;
  Upload(entry.gpu, mesh->Vertices(), *mesh, false);
  return entry.gpu;
}

const GpuMesh& GpuCache::DynamicMesh(const void* key, const std::vector<MeshVertex>& vertices,
                                     const MeshPtr& topology) {
  auto& entry = _dynamic[key];
  entry.used = true;
  // A new renderer at a dead one's address, or a renderer given another mesh, gets its indices
  // uploaded again even if the two meshes' versions happen to match.
  if (entry.topology.lock() != topology) entry.gpu.version = 0;
  entry.topology = topology;
  Upload(entry.gpu, vertices, *topology, true);
  return entry.gpu;
}

void GpuCache::Sweep() {
  for (auto it = _textures.begin(); it != _textures.end();) {
    if (!it->second.source.expired()) {
      ++it;
      continue;
    }
    DeleteTexture(it->second.id);
    it = _textures.erase(it);
  }
  for (auto it = _meshes.begin(); it != _meshes.end();) {
    if (!it->second.source.expired()) {
      ++it;
      continue;
    }
    Release(it->second.gpu);
    it = _meshes.erase(it);
  }
  for (auto it = _dynamic.begin(); it != _dynamic.end();) {
    // Reading the flag also clears it: an entry used since the last sweep survives this one, and
    // goes at the next unless DynamicMesh is called for its key again.
    if (std::exchange(it->second.used, false)) {
      ++it;
      continue;
    }
    Release(it->second.gpu);
    it = _dynamic.erase(it);
  }
}

}  // namespace engine
