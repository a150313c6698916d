#include "Engine/Render/Renderer.h"

#include <epoxy/gl.h>

#include <algorithm>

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
  explicit Frustum(const Matrix4x4& m) {
    auto row = [&](int i) { return Vector4{m[0][i], m[1][i], m[2][i], m[3][i]}; };
    const Vector4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    planes[0] = r3 + r0;
    planes[1] = r3 - r0;
    planes[2] = r3 + r1;
    planes[3] = r3 - r1;
    planes[4] = r3 + r2;
    planes[5] = r3 - r2;
    for (Vector4& p : planes) p /= glm::length(Vector3(p));
  }
  bool SeesSphere(const Vector3& center, float radius) const {
    for (const Vector4& p : planes) {
      if (glm::dot(Vector3(p), center) + p.w < -radius) return false;
    }
    return true;
  }
};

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

Renderer::~Renderer() {
  if (_window != nullptr) _window->MakeCurrent();
  _meshes.reset();
  _painter.reset();
  _text.reset();
  _fonts.reset();
  _cache.reset();
  _shaders.reset();
}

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
  runtime.SetScreenSize(window.Width(), window.Height());
  return renderer;
}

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
  if (w != _runtime.ScreenWidth() || h != _runtime.ScreenHeight()) _runtime.SetScreenSize(w, h);
  _stats = {};
  DrawCameras();
  DrawOverlays();
  _drawn = true;
  if (++_frames % SweepEveryFrames == 0) _cache->Sweep();
}

void Renderer::DrawCameras() {
  const RenderWorld& scene = _runtime.GetService<RenderWorld>();
  _cameras.assign(scene.cameras.begin(), scene.cameras.end());
  SortByDepth(_cameras);
  const int w = _window->Width(), h = _window->Height();
  SceneLighting lighting;
  if (!scene.lights.empty()) {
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
  glViewport(0, 0, w, h);
  _painter->Begin(w, h);
  if (overlays != nullptr) {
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

bool Renderer::RenderAndCapture(const std::string& path) {
  if (_window == nullptr) return false;
  OnRender();
  return WritePng(path, _window->Width(), _window->Height(), ReadPixels());
}

std::vector<std::uint8_t> Renderer::ReadPixels() const {
  if (_window == nullptr) return {};
  _window->MakeCurrent();
  return FrameReader::ReadPixels(_window->Width(), _window->Height());
}

void Renderer::OnPresent() {
  if (_window == nullptr) return;
  if (!_captures.empty() && _drawn) {
    const auto pixels = ReadPixels();
    for (const std::string& path : _captures) {
      if (!WritePng(path, _window->Width(), _window->Height(), pixels)) {
        Debug::LogError("screenshot could not be written: " + path);
      }
    }
    _captures.clear();
  }
  if (_presentEnabled) _window->Present();
}

}  // namespace engine
