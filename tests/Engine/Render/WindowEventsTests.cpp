/*
 * Pushes hand-made SDL events into the real queue and checks how Pump turns them into engine
 * input. Pump writes to the runtime's InputState, and the runtime.Step that follows makes the
 * result readable through the static Input calls; the wheel comes back through the optional
 * pointer instead.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "Engine/Core/Runtime.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Window.h"
#include "Engine/Render/WindowEvents.h"

namespace engine {
namespace {

TEST(WindowEvents, MouseActsAsTouchZeroFromTheBottomLeftAndKeysAndWheelComeThrough) {
  auto window = Window::Open({.width = 200, .height = 400, .offscreen = true, .vsync = false});
  Runtime runtime;
  InputState& input = runtime.GetService<InputState>();
  // Opening the window may queue events that Pump would read before the test's own.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);

  SDL_Event event{};
  event.type = SDL_MOUSEBUTTONDOWN;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.x = 50;
  event.button.y = 100;  // from the top in window coordinates
  SDL_PushEvent(&event);
  event = {};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = SDLK_w;
  SDL_PushEvent(&event);
  event = {};
  event.type = SDL_MOUSEWHEEL;
  event.wheel.y = -2;
  SDL_PushEvent(&event);

  Vector2 wheel{0, 0};
  EXPECT_TRUE(WindowEvents::Pump(*window, input, &wheel));
  runtime.Step();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  // The y axis is flipped: 400 - 100 = 300.
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(50, 300));
  EXPECT_TRUE(Input::GetKey(Key::W));
  EXPECT_EQ(wheel, Vector2(0, -2));

  event = {};
  event.type = SDL_QUIT;
  SDL_PushEvent(&event);
  EXPECT_FALSE(WindowEvents::Pump(*window, input));
}

}  // namespace
}  // namespace engine
