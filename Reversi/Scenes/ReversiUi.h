#pragma once
// Pieces the Reversi scene descriptions build their screens from, in the game's look.
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Math.h"
#include "Engine/Render/TextLayout.h"
#include "Engine/UI/UiBuilder.h"
#include "Engine/UI/UiTheme.h"
#include "Reversi/Player.h"

namespace engine {
class Button;
class Camera;
class Image;
class Slider;
class Text;
class Toggle;
}  // namespace engine

namespace reversi::scenes {

using engine::Vector2;
using engine::Vector3;

/// The main camera at `position`, turned by `euler` degrees, over the sky.
engine::Camera* MainCamera(const Vector3& position, const Vector3& euler, float fieldOfView = 45);
/// The warm sun over the table.
void Sun();
/// The shared sound player with Reversi's clips (the one kept from the town gets them added).
void SoundPlayer();

engine::Text* Label(engine::Transform& parent, const std::string& name, const std::string& text, float size,
                    Vector2 anchor, Vector2 position, Vector2 box, engine::Color color = engine::UiTheme::Navy,
                    bool bold = false, engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
engine::Button* TextButton(engine::Transform& parent, const std::string& name, const std::string& caption,
                           Vector2 anchor, Vector2 position, Vector2 size,
                           engine::ButtonStyle style = engine::ButtonStyle::Primary);
/// A button whose face is a picture (set later, through `face`).
engine::Button* PictureButton(engine::Transform& parent, const std::string& name, Vector2 anchor, Vector2 position,
                              Vector2 size, engine::Image*& face);
/// A picture that takes no touches.
engine::Image* Picture(engine::Transform& parent, const std::string& name, Vector2 anchor, Vector2 position,
                       Vector2 size);
/// A round disk face: navy for dark, cream with a navy rim for light.
engine::Image* DiskIcon(engine::Transform& parent, const std::string& name, Player side, Vector2 anchor,
                        Vector2 position, float diameter);
/// A popup: a shade over the whole screen that takes every touch and a cream panel that pops in.
/// Returns the root; `panel` is where its content goes.
engine::GameObject* Popup(engine::Transform& canvas, const std::string& name, Vector2 panelSize,
                          engine::Transform*& panel);
/// A whole-screen element that draws nothing and takes every touch (touch guards).
engine::GameObject* TouchCatcher(engine::Transform& parent, const std::string& name);
/// The sky-to-cream wash behind a screen that shows no 3D view.
void Backdrop(engine::Transform& canvas);
/// A settings row: the caption on the left and the switch on the right.
engine::Toggle* ToggleRow(engine::Transform& parent, const std::string& toggleName, const std::string& caption,
                          float top);
/// A settings row: the caption above a slider across the panel.
engine::Slider* SliderRow(engine::Transform& parent, const std::string& sliderName, const std::string& caption,
                          float top);

}  // namespace reversi::scenes
