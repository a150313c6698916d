#pragma once
/// Short-hands that build the standard controls in the game's look, for scene descriptions and
/// prefabs: each returns the new object's main component, already placed in its parent.
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Math.h"

namespace engine {

class Button;
class Canvas;
class Image;
class InputField;
class RectTransform;
class ScrollRect;
class Slider;
class Text;
class Toggle;
class VariableJoystick;

/// How a button looks.
enum class ButtonStyle : std::int32_t {
  /// Coral with white text: the main action of a screen.
  Primary = 0,
  /// Cream with navy text and a soft outline.
  Secondary = 1,
  /// Navy with white text (headers, dark panels).
  Dark = 2,
  /// A round coral button (action buttons beside the stick).
  Round = 3,
};

/// Builders of standard interface objects; sizes and positions in reference units.
class UiBuilder {
 public:
  /// A screen-space canvas root.
  static Canvas* CreateCanvas(const std::string& name, int sortOrder = 0);
  /// An empty element placed at `anchor` (0..1 of the parent) with `size` and an offset.
  static RectTransform* CreateElement(Transform& parent, const std::string& name, Vector2 anchor, Vector2 position,
                                      Vector2 size);
  /// The cream rounded panel with a drop shadow.
  static Image* CreatePanel(Transform& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size);
  static Text* CreateText(Transform& parent, const std::string& name, const std::string& text, float fontSize,
                          Vector2 anchor, Vector2 position, Vector2 size);
  /// A button with a caption child named "Text".
  static Button* CreateButton(Transform& parent, const std::string& name, const std::string& caption, Vector2 anchor,
                              Vector2 position, Vector2 size, ButtonStyle style = ButtonStyle::Primary);
  static Slider* CreateSlider(Transform& parent, const std::string& name, Vector2 anchor, Vector2 position,
                              Vector2 size);
  static Toggle* CreateToggle(Transform& parent, const std::string& name, Vector2 anchor, Vector2 position,
                              Vector2 size);
  static InputField* CreateInputField(Transform& parent, const std::string& name, const std::string& placeholder,
                                      Vector2 anchor, Vector2 position, Vector2 size);
  /// A clipped vertical list; add rows under the returned ScrollRect's Content().
  static ScrollRect* CreateScrollList(Transform& parent, const std::string& name, Vector2 anchor, Vector2 position,
                                      Vector2 size, float spacing = 20);
  /// A fixed on-screen stick of `diameter`.
  static VariableJoystick* CreateJoystick(Transform& parent, const std::string& name, Vector2 anchor, Vector2 position,
                                          float diameter);
};

}  // namespace engine
