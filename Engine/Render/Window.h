#pragma once
/// The SDL window with its OpenGL ES 3.0 context. With SDL_VIDEODRIVER=offscreen (or
/// `WindowOptions::offscreen`) it renders without a display through EGL and Mesa.
#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

/// How the window is opened.
struct WindowOptions {
  std::string title = "Larkmoor";
  int width = 540;
  int height = 960;
  bool resizable = true;
  /// Forces SDL's offscreen video driver (no display needed).
  bool offscreen = false;
  /// Waits for the display's vertical refresh when presenting.
  bool vsync = true;
  /// Samples per pixel for smooth polygon edges; 1 (the default, which tests rely on for exact
  /// pixels and speed) turns multisampling off. The game's window asks for 4.
  int samples = 1;
};

/// Owns one SDL window and its GL ES context; the context is current after Open.
class Window {
 public:
  /// Opens the window and makes its context current; throws std::runtime_error with SDL's
  /// reason when either cannot be created.
  static std::unique_ptr<Window> Open(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// Size of the drawable area in pixels.
  int Width() const;
  int Height() const;
  void MakeCurrent();
  void Present();
  void SetSize(int width, int height);
  SDL_Window* Handle() const { return _window; }
  /// The video driver SDL runs on ("x11", "wayland", "offscreen").
  std::string DriverName() const;
  /// "OpenGL ES 3.2 Mesa ..." as the driver reports it.
  std::string GlVersion() const;

 private:
  Window() = default;
  SDL_Window* _window = nullptr;
  void* _context = nullptr;
};

}  // namespace engine
