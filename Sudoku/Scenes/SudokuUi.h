#pragma once
// Pieces the Sudoku scene description builds its screens and popups from, in the game's look.
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Math.h"
#include "Engine/Render/TextLayout.h"
#include "Engine/UI/UiBuilder.h"
#include "Engine/UI/UiTheme.h"

namespace engine {
class Button;
class Image;
class Text;
class Toggle;
}  // namespace engine

namespace sudoku::scenes {

using engine::Vector2;

engine::Text* Label(engine::Transform& parent, const std::string& name, const std::string& text, float size,
                    Vector2 anchor, Vector2 position, Vector2 box, engine::Color color = engine::UiTheme::Navy,
                    bool bold = false, engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);

engine::Button* MakeButton(engine::Transform& parent, const std::string& name, const std::string& caption,
                           Vector2 anchor, Vector2 position, Vector2 size,
                           engine::ButtonStyle style = engine::ButtonStyle::Primary);
engine::Text* CaptionOf(engine::Button& button);

/// A popup: a shade over the whole screen that takes every touch and a cream panel that pops
/// in. Returns the root (switched by the popup switcher); `panel` is where its content goes.
engine::GameObject* Popup(engine::Transform& canvas, const std::string& name, Vector2 panelSize,
                          engine::Transform*& panel);

/// A round badge with a short text (counts, "ON"/"OFF").
engine::Text* Badge(engine::Transform& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size,
                    engine::Color color, engine::Image** image = nullptr);

/// A settings row: the caption on the left and the switch on the right.
engine::Toggle* ToggleRow(engine::Transform& parent, const std::string& toggleName, const std::string& caption,
                          float top, engine::Text** label = nullptr);

}  // namespace sudoku::scenes
