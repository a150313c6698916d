#pragma once
/// The town game's shorthands over the engine's interface builders, so scene descriptions read
/// as lists of what is on screen.
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Math.h"
#include "Engine/UI/UiBuilder.h"
#include "Engine/UI/UiTheme.h"

namespace engine {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace larkmoor::ui {

using engine::ButtonStyle;

/// A screen-space canvas (1080 x 1920 reference) with the given drawing order.
engine::GameObject* Canvas(const std::string& name, int sortOrder = 0);
/// An element at `anchor` of its parent (0..1 each; the anchor is also its pivot), offset by
/// `position`, of `size` reference units.
engine::GameObject* Element(engine::Transform& parent, const std::string& name, engine::Vector2 anchor,
                            engine::Vector2 position, engine::Vector2 size);
/// An element filling its parent.
engine::GameObject* Fill(engine::Transform& parent, const std::string& name);
/// The cream rounded panel with a soft shadow on `object`.
engine::Image* Panel(engine::GameObject& object, engine::Color color = engine::UiTheme::Cream,
                     float radius = engine::UiTheme::PanelRadius);
/// Text filling its parent that lets touches through.
engine::Text* Label(engine::Transform& parent, const std::string& name, const std::string& text, float size,
                    engine::Color color = engine::UiTheme::Navy);
engine::Button* Button(engine::Transform& parent, const std::string& name, const std::string& caption,
                       engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                       ButtonStyle style = ButtonStyle::Primary);
/// A bar that shows progress and takes no touches.
engine::Slider* ProgressBar(engine::Transform& parent, const std::string& name, engine::Vector2 anchor,
                            engine::Vector2 position, engine::Vector2 size);
/// The caption of a button made by Button().
engine::Text* CaptionOf(engine::Button& button);

}  // namespace larkmoor::ui
