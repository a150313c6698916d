#pragma once
/// Builders for the town game's interface pieces in its one look (cream panels, coral main
/// actions, navy text), so scene descriptions read as lists of what is on screen.
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Math.h"
#include "Engine/UI/UiTheme.h"

namespace engine {
class Button;
class Image;
class Slider;
class Text;
class RectTransform;
}  // namespace engine

namespace larkmoor::ui {

/// A screen-space canvas (1080 x 1920 reference) with the given drawing order.
engine::GameObject* Canvas(const std::string& name, int sortOrder = 0);
/// An element placed at `anchor` of its parent (0..1 each), offset by `position`, of `size`
/// reference units.
engine::GameObject* Element(engine::Transform& parent, const std::string& name, engine::Vector2 anchor,
                            engine::Vector2 position, engine::Vector2 size);
/// An element filling its parent.
engine::GameObject* Fill(engine::Transform& parent, const std::string& name);
engine::Image* Panel(engine::GameObject& object, engine::Color color = engine::UiTheme::Cream,
                     float radius = engine::UiTheme::PanelRadius);
engine::Text* Label(engine::Transform& parent, const std::string& name, const std::string& text, float size,
                    engine::Color color = engine::UiTheme::Navy);
/// A rounded button with a caption (its text object is named "Text").
engine::Button* Button(engine::Transform& parent, const std::string& name, const std::string& caption,
                       engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                       engine::Color color = engine::UiTheme::Coral, engine::Color textColor = engine::Color::White());
/// A progress bar (not draggable) filling `size`.
engine::Slider* ProgressBar(engine::Transform& parent, const std::string& name, engine::Vector2 anchor,
                            engine::Vector2 position, engine::Vector2 size);
/// The caption text of a button made by Button().
engine::Text* CaptionOf(engine::Button& button);

}  // namespace larkmoor::ui
