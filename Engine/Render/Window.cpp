#include "Engine/Render/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <stdexcept>

namespace engine {

namespace {

// The video subsystem, once started, stays up for the life of the process: GL drivers do not
// free everything when they are unloaded, and loading them again for each window costs time.
void PinVideoSubsystem() {
  static const bool pinned = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
  (void)pinned;
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options) {
  if (options.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  PinVideoSubsystem();
  // Each window holds one reference on the video subsystem, released in the destructor.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error(std::string("SDL video could not start: ") + SDL_GetError());
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);

  auto window = std::unique_ptr<Window>(new Window());
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  auto create = [&](int samples) {
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 1 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples > 1 ? samples : 0);
    window->_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options.width, options.height, flags);
  };
  create(options.samples);
  // Some drivers have no multisampled configurations: plain edges beat no window at all.
  if (window->_window == nullptr && options.samples > 1) create(1);
  if (window->_window == nullptr) {
    std::string reason = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("window could not be created: " + reason);
  }
  window->_context = SDL_GL_CreateContext(window->_window);
  if (window->_context == nullptr) {
    throw std::runtime_error(std::string("OpenGL ES 3.0 context could not be created: ") + SDL_GetError());
  }
  SDL_GL_MakeCurrent(window->_window, window->_context);
  SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
  return window;
}

Window::~Window() {
  if (_context != nullptr) SDL_GL_DeleteContext(_context);
  if (_window != nullptr) {
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
}

int Window::Width() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(_window, &w, &h);
  return w;
}

int Window::Height() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(_window, &w, &h);
  return h;
}

void Window::MakeCurrent() {
  SDL_GL_MakeCurrent(_window, _context);
}

void Window::Present() {
  SDL_GL_SwapWindow(_window);
}

void Window::SetSize(int width, int height) {
  SDL_SetWindowSize(_window, width, height);
}

std::string Window::DriverName() const {
  const char* name = SDL_GetCurrentVideoDriver();
  return name != nullptr ? name : "";
}

std::string Window::GlVersion() const {
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  return version != nullptr ? version : "";
}

}  // namespace engine

// Mesa's software rasteriser keeps a multisample buffer for the life of the process; under
// LeakSanitizer (the sanitizer build) that would fail every program that opens a multisampled
// window. The sanitizer runtime looks this hook up by name; it changes nothing otherwise.
// NOLINTNEXTLINE(bugprone-reserved-identifier,readability-identifier-naming): the sanitizer's name
extern "C" __attribute__((visibility("default"), used)) const char* __lsan_default_suppressions() {
  return "leak:swrast_dri.so\n";
}
