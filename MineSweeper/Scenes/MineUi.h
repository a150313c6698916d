#pragma once
// Pieces the Minesweeper scene descriptions build their screens from, in the game's look, and
// the process-wide objects every Minesweeper scene expects.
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

namespace minesweeper {
class SoundToggle;
}

namespace minesweeper::scenes {

using engine::Vector2;

/// The game manager, the level holder, the Minesweeper sound player and (when no scene before
/// placed it) the shared sound player with the effects these screens use.
void PlaceMineServices();

/// The camera with the sky behind, for the screens without a board.
void SkyCamera();

/// The soft sky-to-cream backdrop across a canvas; it takes no touches.
void MineBackdrop(engine::Transform& canvas);

engine::Text* MineLabel(engine::Transform& parent, const std::string& name, const std::string& text, float size,
                        Vector2 anchor, Vector2 position, Vector2 box, engine::Color color = engine::UiTheme::Navy,
                        bool bold = false, engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);

engine::Button* MineButton(engine::Transform& parent, const std::string& name, const std::string& caption,
                           Vector2 anchor, Vector2 position, Vector2 size,
                           engine::ButtonStyle style = engine::ButtonStyle::Primary);

/// A picture (a baked texture) that takes no touches.
engine::Image* MinePicture(engine::Transform& parent, const std::string& name, const std::string& texture,
                           Vector2 anchor, Vector2 position, Vector2 size);

/// A panel over the whole screen: a shade that takes every touch and a cream card that pops in.
/// Returns the root (hidden and shown by the screen); `card` is where its content goes.
engine::GameObject* MinePopup(engine::Transform& canvas, const std::string& name, Vector2 cardSize,
                              engine::Transform*& card);

/// The two sound buttons at `anchor` and the switch that runs them.
SoundToggle* MineSoundButtons(engine::Transform& parent, Vector2 anchor, Vector2 position, Vector2 size);

}  // namespace minesweeper::scenes
