#pragma once
// Pieces the Gomoku scene descriptions build their screens from, in the game's look: labels and
// buttons whose captions come from Gomoku's text table in the device language, windows over a
// shade, stones drawn as shapes.
#include <string>
#include <string_view>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Math.h"
#include "Engine/Render/TextLayout.h"
#include "Engine/UI/UiBuilder.h"
#include "Engine/UI/UiTheme.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace gomoku {

class Localize;

namespace ui {

using engine::Vector2;

/// The board's wood, baked by art-bake.
inline constexpr std::string_view BoardWoodTexture = "Textures/Gomoku/BoardWood";
/// The board's lines and star points.
inline constexpr engine::Color BoardLine = engine::Color::Hex(0x4A2F17, 0.85f);

/// A label whose text is the table's text of `key` (or `key` itself when the table has none).
engine::Text* Label(engine::Transform& parent, const std::string& name, Localize& localize, const std::string& key,
                    float size, Vector2 anchor, Vector2 position, Vector2 box,
                    engine::Color color = engine::UiTheme::Navy, bool bold = false,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);

/// A button captioned with the table's text of `key`.
engine::Button* Button(engine::Transform& parent, const std::string& name, Localize& localize, const std::string& key,
                       Vector2 anchor, Vector2 position, Vector2 size,
                       engine::ButtonStyle style = engine::ButtonStyle::Primary);

/// The caption child ("Text") of a button made by Button.
engine::Text* CaptionOf(engine::Button& button);

/// A full-screen canvas backdrop: sky at the top fading to cream.
void Backdrop(engine::Transform& canvas);

/// A window: a shade over the whole screen that takes every touch and a cream panel that pops
/// in. Returns the root (inactive until shown); `panel` is where its content goes.
engine::GameObject* Window(engine::Transform& canvas, const std::string& name, Vector2 panelSize,
                           engine::Transform*& panel);

/// A stone drawn as a shaded disc with a soft shadow, `diameter` across, centred on `position`.
engine::Image* Stone(engine::Transform& parent, const std::string& name, bool black, Vector2 anchor, Vector2 position,
                     float diameter);
/// Colours a stone made by Stone as black or white.
void PaintStone(engine::Image& stone, bool black);

/// A wooden board `pitch` x 14 across its lines plus a margin, with its 15 lines and the five star
/// points, centred on `position`. Returns the board's image (the wood); points are placed from
/// its centre, `pitch` apart.
engine::Image* WoodBoard(engine::Transform& parent, const std::string& name, Vector2 anchor, Vector2 position,
                         float size, float pitch);

/// A coloured ring (an outline of `width`) or, with width 0, a disc, centred in its parent at `position`.
engine::Image* Ring(engine::Transform& parent, const std::string& name, Vector2 position, Vector2 size, float radius,
                    float width, engine::Color color);

}  // namespace ui
}  // namespace gomoku
