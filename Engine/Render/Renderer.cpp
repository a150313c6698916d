/*
 * Draws the cameras, meshes, shadows and overlays of a runtime into the window it is attached to.
 * Attach comes first: until then OnRender and OnPresent return at once. Each OnRender draws the
 * cameras, either straight into the window or into a target of another size or sample count that
 * is copied over it, and then the overlays at full size; OnPresent writes the requested captures
 * and shows the frame. DrawObjectPicture shares the mesh pass and the cache but has a target and a
 * light direction of its own. GL work needs the window's context, so the entry points make it
 * current.
 */
#include "Engine/Render/Renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/FrameReader.h"
#include "Engine/Render/Light.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Overlay.h"
#include "Engine/Render/RenderSettings.h"
#include "Engine/Render/RenderTarget.h"
#include "Engine/Render/RenderWorld.h"
#include "Engine/Render/SkinnedMeshRenderer.h"
#include "Engine/Render/Texture.h"
#include "Engine/Render/Window.h"

namespace engine {
namespace {

// GL objects of meshes and textures nobody holds are freed this often.
constexpr std::uint64_t SweepEveryFrames = 120;

// The six planes of a view-projection's frustum, pointing inwards (Gribb and Hartmann).
struct Frustum {
  Vector4 planes[6];
  // A point is inside when -w <= x, y, z <= w in clip space, so each plane is the fourth row plus
  // or minus another. glm stores columns, hence m[column][row] to collect a row.
  explicit Frustum(const Matrix4x4& m) {
    auto row = [&](int i) { return Vector4{m[0][i], m[1][i], m[2][i], m[3][i]}; };
    const Vector4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    planes[0] = r3 + r0;
    planes[1] = r3 - r0;
    planes[2] = r3 + r1;
    planes[3] = r3 - r1;
    planes[4] = r3 + r2;
    planes[5] = r3 - r2;
    // With normals of unit length the dot product below is a distance in world units and can be
    // compared with a radius.
    for (Vector4& p : planes) p /= glm::length(Vector3(p));
  }
  bool SeesSphere(const Vector3& center, float radius) const {
    for (const Vector4& p : planes) {
      // A center 2 behind a plane drops a sphere of radius 1 and keeps one of radius 3. A sphere
      // near a corner may pass without being in view, which costs a draw but hides nothing.
      if (glm::dot(Vector3(p), center) + p.w < -radius) return false;
    }
    return true;
  }
};

// Tests a sphere around the mesh's bounding box instead of the box itself: its radius is half the
// diagonal, enlarged by the longest axis of the model matrix. A unit cube has about 0.87, and
// about 1.73 when one axis is scaled by 2.
bool Visible(const Frustum& frustum, const Mesh& mesh, const Matrix4x4& model) {
  const Vector3 localCenter = (mesh.BoundsMin() + mesh.BoundsMax()) * 0.5f;
  const float localRadius = glm::length(mesh.BoundsMax() - localCenter);
  const float scale =
      std::max({glm::length(Vector3(model[0])), glm::length(Vector3(model[1])), glm::length(Vector3(model[2]))});
  return frustum.SeesSphere(Vector3(model * Vector4(localCenter, 1)), localRadius * scale);
}

// Cameras draw in Depth order, cameras of one depth in the order they were enabled. The list is
// short, so an insertion sort (stable, and needing no buffer) does.
void SortByDepth(std::vector<Camera*>& cameras) {
  for (std::size_t i = 1; i < cameras.size(); ++i) {
    Camera* camera = cameras[i];
    std::size_t j = i;
    for (; j > 0 && cameras[j - 1]->Depth() > camera->Depth(); --j) cameras[j] = cameras[j - 1];
    cameras[j] = camera;
  }
}

}  // namespace

Renderer::Renderer(Runtime& runtime) : _runtime(runtime) {}

// Deleting GL objects needs their context. Things go in the reverse of the order Attach builds
// them in, so the mesh pass and the painter are gone before the text, cache and shaders they were
// built from.
Renderer::~Renderer() {
  if (_window != nullptr) _window->MakeCurrent();
  _sceneTarget.reset();
  if (_copyVertexArray != 0) glDeleteVertexArrays(1, &_copyVertexArray);
  _meshes.reset();
  _painter.reset();
  _text.reset();
  _fonts.reset();
  _cache.reset();
  _shaders.reset();
}

// Attaching the same window again changes nothing and returns the same renderer; a second window
// throws.
Renderer& Renderer::Attach(Runtime& runtime, Window& window) {
  Renderer& renderer = runtime.GetService<Renderer>();
  if (renderer._window == &window) return renderer;
  if (renderer._window != nullptr) throw InvalidOperationError("the runtime already draws into a window");
  window.MakeCurrent();
  renderer._window = &window;
  renderer._shaders = std::make_unique<ShaderLibrary>();
  renderer._shaders->CompileAll();
  renderer._cache = std::make_unique<GpuCache>();
  renderer._fonts = std::make_unique<FontLibrary>();
  renderer._text = std::make_unique<TextRasterizer>(*renderer._fonts);
  renderer._painter = std::make_unique<UiPainter>(*renderer._shaders, *renderer._cache, *renderer._text);
  renderer._meshes = std::make_unique<MeshPass>(*renderer._shaders, *renderer._cache);
  // GL_SAMPLES describes the bound framebuffer, so the window's must be bound. It reports 0
  // without multisampling, which becomes 1 to match the sample counts of the settings and targets.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  GLint samples = 0;
  glGetIntegerv(GL_SAMPLES, &samples);
  renderer._windowSamples = std::max(1, static_cast<int>(samples));
  runtime.SetScreenSize(window.Width(), window.Height());
  return renderer;
}

// A renderer service without a window counts as none, so callers get one that can draw or nullptr.
Renderer* Renderer::Current() {
  Runtime* runtime = Runtime::TryCurrent();
  if (runtime == nullptr) return nullptr;
  Renderer* renderer = runtime->FindService<Renderer>();
  return renderer != nullptr && renderer->_window != nullptr ? renderer : nullptr;
}

int Renderer::Width() const {
  return _window != nullptr ? _window->Width() : 0;
}
int Renderer::Height() const {
  return _window != nullptr ? _window->Height() : 0;
}

void Renderer::OnRender() {
  if (_window == nullptr) return;
  _window->MakeCurrent();
  const int w = _window->Width(), h = _window->Height();
  // The runtime learns of a resize before any camera is drawn in this frame.
  if (w != _runtime.ScreenWidth() || h != _runtime.ScreenHeight()) _runtime.SetScreenSize(w, h);
  _stats = {};
  if (!DrawCamerasOffscreen(w, h)) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    DrawCameras(w, h);
    _stats.sceneWidth = w;
    _stats.sceneHeight = h;
    _stats.sceneSamples = _windowSamples;
  }
  DrawOverlays();
  // Lets OnPresent write captures: before the first frame there is no picture to save.
  _drawn = true;
  if (++_frames % SweepEveryFrames == 0) _cache->Sweep();
}

// Returns true when the cameras are already in the window, and false when the caller has to draw
// them there itself.
bool Renderer::DrawCamerasOffscreen(int width, int height) {
  const auto* settings = _runtime.FindService<RenderSettings>();
  if (settings == nullptr) return false;
  const int samples =
      settings->SceneSamples() == RenderSettings::WindowSamples ? _windowSamples : settings->SceneSamples();
  const float scale = settings->SceneScale();
  // The window already gives this size and smoothness, so a target and a copy would only add work.
  if (scale >= 1.0f && samples == _windowSamples) return false;
  // Rounded to the nearest pixel: 1366 at 0.25 is 341.5 and becomes 342. The floor of 1 covers a
  // window with no width or height.
  const int sceneWidth = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * scale)));
  const int sceneHeight = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * scale)));
  if (!_sceneTarget) _sceneTarget = std::make_unique<RenderTarget>();
  if (!_sceneTarget->Ensure(sceneWidth, sceneHeight, samples)) {
    // The exchange sets the flag and returns its old value, so the warning appears once although
    // the target is tried again on every frame.
    if (!std::exchange(_sceneTargetRefused, true)) {
      Debug::LogWarning("The 3D view cannot be drawn at " + std::to_string(sceneWidth) + " x " +
                        std::to_string(sceneHeight) + " with " + std::to_string(samples) +
                        " samples here; it is drawn at the window's own resolution");
    }
    return false;
  }
  _sceneTarget->Bind();
  DrawCameras(sceneWidth, sceneHeight);
  _sceneTarget->Resolve();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // The cameras were drawn at the target's size; the copy has to cover the whole window.
  glViewport(0, 0, width, height);
  CopyToScreen(_sceneTarget->Texture());
  _stats.sceneWidth = sceneWidth;
  _stats.sceneHeight = sceneHeight;
  _stats.sceneSamples = _sceneTarget->Samples();
  return true;
}

// Draws into the framebuffer and viewport the caller has set.
void Renderer::CopyToScreen(unsigned texture) {
  ShaderProgram& program = _shaders->Get("Copy");
  program.Use();
  // State left by the cameras must not hide, blend or cut the copy.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  glUniform1i(program.Uniform("uMainTex"), 0);
  // The triangle's corners come from the vertex number: an empty vertex array is all it needs.
  if (_copyVertexArray == 0) glGenVertexArrays(1, &_copyVertexArray);
  glBindVertexArray(_copyVertexArray);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  ++_stats.drawCalls;
}

// The size is that of the picture being drawn, which may be smaller than the window.
void Renderer::DrawCameras(int w, int h) {
  const RenderWorld& scene = _runtime.GetService<RenderWorld>();
  _cameras.assign(scene.cameras.begin(), scene.cameras.end());
  SortByDepth(_cameras);
  SceneLighting lighting;
  if (!scene.lights.empty()) {
    // Only the first light in the list is used; with none, the defaults of SceneLighting stay.
    const Light& light = **scene.lights.begin();
    lighting.direction = light.GetTransform().Forward();
    lighting.color = light.GetColor();
    lighting.intensity = light.Intensity();
    lighting.ambient = light.AmbientColor();
  }
  if (_cameras.empty()) {
    // Nothing looks at the world: the user interface still gets a clean background.
    glViewport(0, 0, w, h);
    const Color sky = Color::Hex(0x8FD3F4);
    glClearColor(sky.r, sky.g, sky.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return;
  }
  bool first = true;
  for (Camera* camera : _cameras) {
    ViewSetup view;
    view.view = camera->ViewMatrix();
    view.projection = camera->ProjectionMatrix();
    view.cameraPosition = camera->GetTransform().Position();
    view.width = w;
    view.height = h;
    view.clearColor = camera->BackgroundColor();
    // The first camera always clears, so no stale frame shows through.
    view.clearColorBuffer = first || camera->ClearFlags() == CameraClearFlags::SolidColor;
    lighting.fogColor = camera->BackgroundColor();
    // Fog has the background's colour, so far things fade into it before the far plane cuts them
    // off: a far plane of 100 gives fog from 25 to 100.
    lighting.fogStart = camera->FarClipPlane() * 0.25f;
    lighting.fogEnd = camera->FarClipPlane();
    first = false;
    _meshes->Begin(view, lighting);
    const Frustum frustum(view.projection * view.view);
    for (MeshRenderer* renderer : scene.meshes) {
      if (!renderer->Visible()) continue;
      auto* filter = renderer->GetComponent<MeshFilter>();
      if (filter == nullptr || !filter->GetMesh()) continue;
      const Matrix4x4& model = renderer->GetTransform().LocalToWorldMatrix();
      if (!Visible(frustum, *filter->GetMesh(), model)) {
        // Counts what the frustum rejects, not hidden renderers or those without a mesh. Both
        // counters add up over the cameras, so a mesh drawn by two counts twice.
        ++_stats.culled;
        continue;
      }
      _meshes->Draw(filter->GetMesh(), model, renderer->Materials());
      ++_stats.meshes;
    }
    for (SkinnedMeshRenderer* renderer : scene.skinnedMeshes) {
      const MeshPtr& mesh = renderer->SharedMesh();
      if (!renderer->Visible() || !mesh || mesh->Indices().empty()) continue;
      renderer->Skin(_skinScratch);
      // The identity matrix means the skinned vertices are taken as world positions already. These
      // meshes are not tested against the frustum.
      _meshes->Draw(_cache->DynamicMesh(renderer, _skinScratch, mesh), Matrix4x4(1), renderer->Materials());
      ++_stats.meshes;
    }
    for (BlobShadow* shadow : scene.shadows) {
      const Vector3 p = shadow->GetTransform().Position();
      _meshes->BlobShadow({p.x, p.y + shadow->GroundOffset(), p.z}, shadow->Radius(), shadow->Opacity());
    }
    _meshes->End();
    _stats.drawCalls += _meshes->DrawCalls();
  }
}

void Renderer::DrawOverlays() {
  auto* overlays = _runtime.FindService<OverlayRegistry>();
  const int w = _window->Width(), h = _window->Height();
  // The cameras may have been drawn with a smaller viewport, while overlays use the window's full
  // size.
  glViewport(0, 0, w, h);
  _painter->Begin(w, h);
  if (overlays != nullptr) {
    // The loop runs over a copy, so an overlay may register or remove others while it draws
    // without upsetting the iteration; additions show from the next frame.
    overlays->SortedInto(_overlays);
    for (IOverlay* overlay : _overlays) overlay->DrawOverlay(*_painter, w, h);
  }
  _painter->End();
  _stats.uiQuads = _painter->QuadCount();
  _stats.uiDrawCalls = _painter->DrawCalls();
  _stats.drawCalls += _stats.uiDrawCalls;
}

void Renderer::RequestCapture(std::string path) {
  _captures.push_back(std::move(path));
}

// Draws a whole extra frame and reads it without presenting it. Paths queued by RequestCapture
// stay queued for OnPresent.
bool Renderer::RenderAndCapture(const std::string& path) {
  if (_window == nullptr) return false;
  OnRender();
  return WritePng(path, _window->Width(), _window->Height(), ReadPixels());
}

// Returns nullptr without a window, for a size of 0 or less, or when the driver refuses the
// target. Only renderers under the root are drawn, and the frame's statistics are left alone.
TexturePtr Renderer::DrawObjectPicture(const GameObject& root, const PictureView& picture, int width, int height) {
  if (_window == nullptr || width <= 0 || height <= 0) return nullptr;
  _window->MakeCurrent();
  // Drawn twice as large and averaged down: smooth edges whatever the driver's multisampling.
  constexpr int Supersampling = 2;
  const int w = width * Supersampling, h = height * Supersampling;
  RenderTarget target;
  if (!target.Ensure(w, h, 1)) return nullptr;
  target.Bind();

  ViewSetup view;
  // Not normalized: its length also scales the light's tilt below, so the light falls at the same
  // angle from 1 unit away as from 10. The two points must differ, as a zero vector has no
  // direction.
  const Vector3 forward = picture.lookAt - picture.position;
  const Quaternion rotation = math::LookRotation(forward, math::Identity());
  // The translation and rotation place the camera in the world; the inverse takes world positions
  // into its view.
  view.view = glm::inverse(glm::translate(Matrix4x4(1), picture.position) * glm::mat4_cast(rotation));
  view.projection =
      glm::perspectiveLH_NO(glm::radians(picture.fieldOfView), static_cast<float>(w) / static_cast<float>(h),
                            picture.nearPlane, picture.farPlane);
  view.cameraPosition = picture.position;
  view.width = w;
  view.height = h;
  view.clearColor = Color::Black();
  // Pixels no mesh covers keep an alpha of 0, which the averaging below reads as no coverage.
  view.clearAlpha = 0;
  SceneLighting lighting;
  const RenderWorld& scene = _runtime.GetService<RenderWorld>();
  if (!scene.lights.empty()) {
    const Light& light = **scene.lights.begin();
    lighting.color = light.GetColor();
    lighting.intensity = light.Intensity();
    lighting.ambient = light.AmbientColor();
  }
  // Lit from over the viewer's shoulder, whatever the scene's sun does; no fog this close.
  lighting.direction = glm::normalize(forward + Vector3(0.35f, -0.6f, 0.0f) * glm::length(forward));
  // Fog begins at ten times the far plane, beyond anything that can be drawn.
  lighting.fogStart = picture.farPlane * 10;
  lighting.fogEnd = picture.farPlane * 20;
  _meshes->Begin(view, lighting);
  for (MeshRenderer* renderer : root.GetComponentsInChildren<MeshRenderer>(true)) {
    auto* filter = renderer->GetComponent<MeshFilter>();
    if (!renderer->Visible() || filter == nullptr || !filter->GetMesh()) continue;
    _meshes->Draw(filter->GetMesh(), renderer->GetTransform().LocalToWorldMatrix(), renderer->Materials());
  }
  std::vector<MeshVertex> skinned;
  for (SkinnedMeshRenderer* renderer : root.GetComponentsInChildren<SkinnedMeshRenderer>(true)) {
    const MeshPtr& mesh = renderer->SharedMesh();
    if (!renderer->Visible() || !mesh || mesh->Indices().empty()) continue;
    renderer->Skin(skinned);
    _meshes->Draw(_cache->DynamicMesh(renderer, skinned, mesh), Matrix4x4(1), renderer->Materials());
  }
  _meshes->End();

  // With one sample the texture was drawn into directly, so no Resolve is needed first.
  target.BindForReading();
  const std::vector<std::uint8_t> large = FrameReader::ReadPixels(w, h, true);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // Each pixel is the average of its four, weighted by their coverage so that the transparent
  // background does not darken the edges.
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      float r = 0, g = 0, b = 0, a = 0;
      for (int dy = 0; dy < Supersampling; ++dy) {
        for (int dx = 0; dx < Supersampling; ++dx) {
          const std::size_t i = (static_cast<std::size_t>(y * Supersampling + dy) * static_cast<std::size_t>(w) +
                                 static_cast<std::size_t>(x * Supersampling + dx)) *
                                4;
          const float alpha = large[i + 3] / 255.0f;
          // One opaque red pixel among three clear ones gives r = 255 and a = 1: the result stays
          // full red with an alpha of 64, where a plain average would also darken the red to 64.
          r += large[i] * alpha;
          g += large[i + 1] * alpha;
          b += large[i + 2] * alpha;
          a += alpha;
        }
      }
      const std::size_t o =
          (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
      // Avoids dividing by zero; a fully clear pixel keeps the zeros the vector was filled with.
      if (a > 0) {
        pixels[o] = static_cast<std::uint8_t>(std::lround(r / a));
        pixels[o + 1] = static_cast<std::uint8_t>(std::lround(g / a));
        pixels[o + 2] = static_cast<std::uint8_t>(std::lround(b / a));
      }
      pixels[o + 3] = static_cast<std::uint8_t>(std::lround(a / (Supersampling * Supersampling) * 255.0f));
    }
  }
  return std::make_shared<Texture>(width, height, std::move(pixels));
}

std::vector<std::uint8_t> Renderer::ReadPixels() const {
  if (_window == nullptr) return {};
  _window->MakeCurrent();
  return FrameReader::ReadPixels(_window->Width(), _window->Height());
}

// Captures are read before Present, since a buffer swap may leave the drawn buffer undefined. They
// are written even when presenting is turned off.
void Renderer::OnPresent() {
  if (_window == nullptr) return;
  if (!_captures.empty() && _drawn) {
    // One read serves every queued path.
    const auto pixels = ReadPixels();
    for (const std::string& path : _captures) {
      if (!WritePng(path, _window->Width(), _window->Height(), pixels)) {
        Debug::LogError("screenshot could not be written: " + path);
      }
    }
    // Cleared even after a failed write, so a bad path is reported once and not tried on every
    // frame.
    _captures.clear();
  }
  if (_presentEnabled) _window->Present();
}

}  // namespace engine
