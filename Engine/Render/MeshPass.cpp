/*
 * Draws one view in three steps: Begin copies the view and lighting, clears and sets the GL state;
 * Draw sends meshes through Flush at once; End draws the shadows queued in between. Flush
 * remembers the program in use and sends the view's uniforms only when it changes, so code that
 * binds another program must reset that memory. State switched on for one draw, such as blending,
 * is switched off again because later draws count on what Begin set.
 */
#include "Engine/Render/MeshPass.h"

#include <epoxy/gl.h>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace engine {

MeshPass::MeshPass(ShaderLibrary& shaders, GpuCache& cache) : _shaders(shaders), _cache(cache) {
  _quad = std::make_shared<Mesh>("BlobShadowQuad");
  // Wound to face up, so culling keeps it when seen from above. It reaches 1 unit from the centre
  // each way, which lets a shadow's radius serve directly as its scale.
  _quad->AddQuad({-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1});
}

MeshPass::~MeshPass() = default;

void MeshPass::Begin(const ViewSetup& view, const SceneLighting& lighting) {
  _view = view;
  _lighting = lighting;
  _viewProjection = view.projection * view.view;
  _drawCalls = 0;
  // Forces the first Flush to send its uniforms; a program kept from the last view would still
  // hold that view's camera and light.
  _current = nullptr;
  _blobs.clear();
  glViewport(view.x, view.y, view.width, view.height);
  // glClear obeys the scissor box and the depth mask, so both are reset before it; a mask left off
  // would keep the old depth values.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  if (view.clearColorBuffer) {
    glClearColor(view.clearColor.r, view.clearColor.g, view.clearColor.b, view.clearAlpha);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else {
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // Faces are wound so that cross(b - a, c - a) points at the viewer; in a left-handed world seen
  // through a left-handed projection they come out clockwise on screen.
  glFrontFace(GL_CW);
  glDisable(GL_BLEND);
}

void MeshPass::Flush(const GpuMesh& mesh, const SubMesh& range, const Matrix4x4& model, const Material* material) {
  const std::string_view shaderName = material != nullptr ? std::string_view(material->ShaderName()) : "Standard";
  ShaderProgram& program = _shaders.Get(shaderName);
  // GL stores uniforms per program, so the view's values are sent once per switch: drawing with
  // programs A, A, B, A sends them three times.
  if (&program != _current) {
    program.Use();
    _current = &program;
    glUniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(_viewProjection));
    const Vector3 dir = glm::normalize(_lighting.direction);
    glUniform3f(program.Uniform("uLightDirection"), dir.x, dir.y, dir.z);
    const float k = _lighting.intensity;
    glUniform3f(program.Uniform("uLightColor"), _lighting.color.r * k, _lighting.color.g * k, _lighting.color.b * k);
    glUniform3f(program.Uniform("uAmbient"), _lighting.ambient.r, _lighting.ambient.g, _lighting.ambient.b);
    glUniform3f(program.Uniform("uCameraPosition"), _view.cameraPosition.x, _view.cameraPosition.y,
                _view.cameraPosition.z);
    glUniform3f(program.Uniform("uFogColor"), _lighting.fogColor.r, _lighting.fogColor.g, _lighting.fogColor.b);
    glUniform2f(program.Uniform("uFogRange"), _lighting.fogStart, _lighting.fogEnd);
    glUniform1i(program.Uniform("uMainTex"), 0);
  }
  glUniformMatrix4fv(program.Uniform("uModel"), 1, GL_FALSE, glm::value_ptr(model));
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
  glUniformMatrix3fv(program.Uniform("uNormalMatrix"), 1, GL_FALSE, glm::value_ptr(normalMatrix));
  const Color color = material != nullptr ? material->GetColor() : Color::White();
  glUniform4f(program.Uniform("uColor"), color.r, color.g, color.b, color.a);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, _cache.Texture(material != nullptr ? material->MainTexture() : nullptr));
  // Only the material colour's alpha turns blending on, not that of the texture or the vertices.
  // Depth is still written, so a surface drawn later behind this one is hidden.
  const bool transparent = color.a < 0.999f;
  if (transparent) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  }
  glBindVertexArray(mesh.vao);
  // The offset is in bytes: a range starting at index 6 begins at byte 24.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(range.indexCount), GL_UNSIGNED_INT,
                 // GL takes the offset into the bound index buffer as a pointer.
                 reinterpret_cast<void*>(  // NOLINT(performance-no-int-to-ptr)
                     static_cast<size_t>(range.firstIndex) * sizeof(std::uint32_t)));
  if (transparent) glDisable(GL_BLEND);
  ++_drawCalls;
}

void MeshPass::Draw(const GpuMesh& mesh, const Matrix4x4& model, std::span<const MaterialPtr> materials) {
  for (size_t i = 0; i < mesh.subMeshes.size(); ++i) {
    const Material* material = nullptr;
    // Three sub-meshes with two materials use slots 0, 1, 1. Empty ranges are skipped but still
    // count as a slot, so the later ones keep their material.
    if (!materials.empty()) material = materials[std::min(i, materials.size() - 1)].get();
    if (mesh.subMeshes[i].indexCount == 0) continue;
    Flush(mesh, mesh.subMeshes[i], model, material);
  }
}

void MeshPass::Draw(const MeshPtr& mesh, const Matrix4x4& model, std::span<const MaterialPtr> materials) {
  // Turned away before the cache is asked, so an empty mesh is not uploaded from here.
  if (!mesh || mesh->Indices().empty()) return;
  Draw(_cache.Mesh(mesh), model, materials);
}

void MeshPass::BlobShadow(const Vector3& center, float radius, float opacity) {
  // Only queued until End; Begin empties the queue, so a shadow must be added between the two.
  _blobs.push_back({center, radius, opacity});
}

void MeshPass::End() {
  if (!_blobs.empty()) {
    // Shadows go after the opaque meshes: depth-tested against the ground, never writing depth,
    // lifted a little so they do not fight with it.
    ShaderProgram& program = _shaders.Get("BlobShadow");
    program.Use();
    // Flush did not bind this program, so its memory is cleared; otherwise a later Flush could
    // skip Use and draw with the shadow program.
    _current = nullptr;
    glUniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(_viewProjection));
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1, -4);
    const GpuMesh& quad = _cache.Mesh(_quad);
    glBindVertexArray(quad.vao);
    const Color shadow = Color::Hex(0x1B2A4A);
    for (const Blob& blob : _blobs) {
      // The scale applies first, around the quad's own centre, then the move. With radius 0.5 and
      // centre (2, 0, 3), corner (-1, 0, -1) lands at (1.5, 0.02, 2.5).
      Matrix4x4 model = glm::translate(Matrix4x4(1), blob.center + Vector3{0, 0.02f, 0});
      model = glm::scale(model, {blob.radius, 1, blob.radius});
      glUniformMatrix4fv(program.Uniform("uModel"), 1, GL_FALSE, glm::value_ptr(model));
      glUniform4f(program.Uniform("uColor"), shadow.r, shadow.g, shadow.b, blob.opacity);
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quad.indexCount), GL_UNSIGNED_INT, nullptr);
      ++_drawCalls;
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
  }
  // The index buffer binding belongs to the bound vertex array, so leaving one bound would let
  // later buffer calls change that mesh.
  glBindVertexArray(0);
}

}  // namespace engine
