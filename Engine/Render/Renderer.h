#pragma once
/// The per-runtime drawing service: every frame it draws each enabled camera's view of the
/// scene's meshes, the blob shadows, then the overlays (user interface), and at the end of the
/// frame writes the requested screenshots and shows the picture. Headless runs have none.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/RuntimeService.h"
#include "Engine/Render/FontLibrary.h"
#include "Engine/Render/GpuCache.h"
#include "Engine/Render/MeshPass.h"
#include "Engine/Render/ShaderLibrary.h"
#include "Engine/Render/TextRasterizer.h"
#include "Engine/Render/Texture.h"
#include "Engine/Render/UiPainter.h"

namespace engine {

class Camera;
class GameObject;
class IOverlay;
class RenderTarget;
class Runtime;
class Window;

/// What the last frame drew.
struct RenderStats {
  /// Meshes drawn, and meshes skipped because no camera could see them.
  int meshes = 0;
  int culled = 0;
  int drawCalls = 0;
  int uiQuads = 0;
  int uiDrawCalls = 0;
  /// The resolution and samples per pixel the 3D view was drawn at (RenderSettings).
  int sceneWidth = 0;
  int sceneHeight = 0;
  int sceneSamples = 0;
};

/// Where a picture of one object is taken from (DrawObjectPicture).
struct PictureView {
  Vector3 position{0, 1, -3};
  Vector3 lookAt{0, 1, 0};
  /// Vertical, in degrees.
  float fieldOfView = 30;
  float nearPlane = 0.1f;
  float farPlane = 50;
};

/// Draws a runtime's frames into a window.
class Renderer : public RuntimeService {
 public:
  explicit Renderer(Runtime& runtime);
  ~Renderer() override;

  /// Makes `runtime` draw into `window` from its next frame on; the window must outlive the
  /// runtime's renderer (both normally live until the program ends).
  static Renderer& Attach(Runtime& runtime, Window& window);
  /// The renderer of the current runtime; nullptr when it draws nothing (headless).
  static Renderer* Current();

  void OnRender() override;
  void OnPresent() override;

  /// Writes the finished picture of this frame to `path` (PNG) at the end of the frame.
  void RequestCapture(std::string path);
  /// Draws the scene as it is now and writes that picture to `path` at once (the end of a run).
  bool RenderAndCapture(const std::string& path);
  /// Shows each frame in the window (on by default; tests that only read pixels turn it off).
  void SetPresentEnabled(bool enabled) { _presentEnabled = enabled; }
  const RenderStats& LastFrame() const { return _stats; }
  /// RGBA of the last drawn frame, first row at the top.
  std::vector<std::uint8_t> ReadPixels() const;
  /// A picture of `root` and everything below it (active or not: an object kept out of the scene
  /// can be pictured), alone on a transparent background, `width` x `height`, its edges smoothed
  /// by drawing it larger first. For pictures made once (a shop's portraits), not every frame;
  /// nullptr when it cannot be drawn.
  TexturePtr DrawObjectPicture(const GameObject& root, const PictureView& view, int width, int height);
  /// Samples per pixel of the window's own picture.
  int WindowSamples() const { return _windowSamples; }
  int Width() const;
  int Height() const;

  FontLibrary& Fonts() { return *_fonts; }
  TextRasterizer& Text() { return *_text; }
  UiPainter& Painter() { return *_painter; }
  Window* GetWindow() const { return _window; }

 private:
  /// Draws the cameras' views into the bound framebuffer of `width` x `height`.
  void DrawCameras(int width, int height);
  void DrawOverlays();
  /// Draws the 3D view into the scene target when the settings ask for another resolution or
  /// samples than the window's; false when it drew nothing (the window is then drawn directly).
  bool DrawCamerasOffscreen(int width, int height);
  /// Stretches a texture over the bound framebuffer's viewport.
  void CopyToScreen(unsigned texture);

  Runtime& _runtime;
  Window* _window = nullptr;
  std::unique_ptr<ShaderLibrary> _shaders;
  std::unique_ptr<GpuCache> _cache;
  std::unique_ptr<FontLibrary> _fonts;
  std::unique_ptr<TextRasterizer> _text;
  std::unique_ptr<UiPainter> _painter;
  std::unique_ptr<MeshPass> _meshes;
  std::vector<std::string> _captures;
  std::vector<Camera*> _cameras;     // this frame's, in drawing order
  std::vector<IOverlay*> _overlays;  // this frame's, in drawing order
  std::vector<MeshVertex> _skinScratch;
  std::unique_ptr<RenderTarget> _sceneTarget;
  unsigned _copyVertexArray = 0;
  int _windowSamples = 1;
  bool _sceneTargetRefused = false;
  RenderStats _stats;
  bool _presentEnabled = true;
  bool _drawn = false;
  std::uint64_t _frames = 0;
};

}  // namespace engine
