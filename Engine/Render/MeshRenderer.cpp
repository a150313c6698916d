/*
 * Reads and replaces the first material slot; a shared static null lets the getter return a
 * reference for an empty list.
 */
#include "Engine/Render/MeshRenderer.h"

namespace engine {

const MaterialPtr& MeshRenderer::GetMaterial() const {
  static const MaterialPtr None;
  return _materials.empty() ? None : _materials.front();
}

void MeshRenderer::SetMaterial(MaterialPtr material) {
  if (_materials.empty()) {
    _materials.push_back(std::move(material));
    return;
  }
  _materials.front() = std::move(material);
}

}  // namespace engine
