/*
 * Empties SDL's event queue on each call and hands the events of interest to the input state. On
 * the way it translates keycodes into the engine's keys and turns positions with a top-left origin
 * into ones measured from the bottom-left in the window's Width() by Height() units. Mouse input
 * uses pointer id 0 while finger ids are offset by 1. A close request does not cut the loop short:
 * the remaining events are still fed and the result is false.
 */
#include "Engine/Render/WindowEvents.h"

#include <SDL.h>

#include "Engine/Input/Input.h"
#include "Engine/Render/Window.h"

namespace engine {
namespace {

// Letters, digits and F1 to F12 are mapped by their distance from the first of the range, so
// SDLK_c gives Key::A + 2. This needs Key to list each of those ranges without gaps and in SDL's
// order. A key with no counterpart gives Key::None, which Pump feeds like any other.
Key FromSdl(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Alpha0) + (key - SDLK_0));
  if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (key - SDLK_F1));
  switch (key) {
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Return;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return Key::Escape;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_DELETE:
      return Key::Delete;
    case SDLK_HOME:
      return Key::Home;
    case SDLK_END:
      return Key::End;
    case SDLK_LSHIFT:
      return Key::LeftShift;
    case SDLK_RSHIFT:
      return Key::RightShift;
    case SDLK_LCTRL:
      return Key::LeftControl;
    case SDLK_RCTRL:
      return Key::RightControl;
    default:
      return Key::None;
  }
}

// Window coordinates have their origin at the top-left and may differ from drawable pixels
// on high-density screens.
Vector2 ToScreen(Window& window, int x, int y) {
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window.Handle(), &ww, &wh);
  // A window reported with zero size falls back to a scale of 1 instead of dividing by zero.
  const float sx = ww > 0 ? static_cast<float>(window.Width()) / static_cast<float>(ww) : 1;
  const float sy = wh > 0 ? static_cast<float>(window.Height()) / static_cast<float>(wh) : 1;
  // With a 800 x 600 window and a Width() by Height() of 1600 x 1200, the point (100, 50) becomes
  // (200, 1200 - 100) = (200, 1100).
  return {static_cast<float>(x) * sx, static_cast<float>(window.Height()) - static_cast<float>(y) * sy};
}

}  // namespace

bool WindowEvents::Pump(Window& window, InputState& input, Vector2* wheel) {
  bool open = true;
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    switch (event.type) {
      case SDL_QUIT:
        open = false;
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
        break;
      case SDL_KEYDOWN:
        // The system repeats key-down events while a key is held; dropping the repeats leaves one
        // press for each release.
        if (event.key.repeat == 0) input.FeedKey(FromSdl(event.key.keysym.sym), true);
        break;
      case SDL_KEYUP:
        input.FeedKey(FromSdl(event.key.keysym.sym), false);
        break;
      case SDL_TEXTINPUT:
        input.FeedText(event.text.text);
        break;
      case SDL_MOUSEBUTTONDOWN:
        // A touch screen also reports its fingers as a mouse; those come through below.
        if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
          input.FeedPointerDown(0, ToScreen(window, event.button.x, event.button.y));
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
          input.FeedPointerUp(0, ToScreen(window, event.button.x, event.button.y));
        }
        break;
      case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID)
          input.FeedPointerMove(0, ToScreen(window, event.motion.x, event.motion.y));
        break;
      case SDL_MOUSEWHEEL:
        if (wheel != nullptr) {
          // A flipped wheel reports its turns with the opposite sign, so -1 becomes 1 here. Turns
          // are added up over the whole queue, so the caller sets the starting value.
          const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
          *wheel += Vector2{static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)} * flip;
        }
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERUP:
      case SDL_FINGERMOTION: {
        // SDL gives finger positions as fractions of the window from the top-left: y = 0.25 at a
        // height of 1200 lands at 900.
        const Vector2 p{event.tfinger.x * static_cast<float>(window.Width()),
                        (1 - event.tfinger.y) * static_cast<float>(window.Height())};
        // Finger ids start above the mouse's id 0.
        const int id = 1 + static_cast<int>(event.tfinger.fingerId % 1000);
        if (event.type == SDL_FINGERDOWN) input.FeedPointerDown(id, p);
        if (event.type == SDL_FINGERUP) input.FeedPointerUp(id, p);
        if (event.type == SDL_FINGERMOTION) input.FeedPointerMove(id, p);
        break;
      }
      default:
        break;
    }
  }
  return open;
}

}  // namespace engine
