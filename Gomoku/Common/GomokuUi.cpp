/*
 * Assembles labels, buttons, windows, stones and the board from engine UI elements. Captions pass
 * through CaptionText, which falls back to the key when the table has no text. Shadows, shine,
 * lines and star points are sized as fractions of the diameter, size or pitch passed in, so a
 * piece scales as a whole. Decorative images give up raycasts, while the shade of Window keeps
 * them.
 */
#include "Gomoku/Common/GomokuUi.h"

#include <algorithm>
#include <utility>

#include "Engine/Resources/Resources.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PopIn.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Gomoku/Localize/Localize.h"
#include "Gomoku/Stage.h"

namespace gomoku::ui {

using engine::Color;
using engine::UiBuilder;
using engine::UiTheme;

namespace {

std::string CaptionText(Localize& localize, const std::string& key) {
  std::string text = localize.GetText(key);
  return text.empty() ? key : text;
}

}  // namespace

engine::Text* Label(engine::Transform& parent, const std::string& name, Localize& localize, const std::string& key,
                    float size, Vector2 anchor, Vector2 position, Vector2 box, engine::Color color, bool bold,
                    engine::TextAnchor alignment) {
  // An empty key skips the lookup and makes a blank label, for text that is set later.
  auto* label =
      UiBuilder::CreateText(parent, name, key.empty() ? key : CaptionText(localize, key), size, anchor, position, box);
  label->SetColor(color);
  label->SetBold(bold);
  label->SetAlignment(alignment);
  label->SetRaycastTarget(false);
  return label;
}

engine::Button* Button(engine::Transform& parent, const std::string& name, Localize& localize, const std::string& key,
                       Vector2 anchor, Vector2 position, Vector2 size, engine::ButtonStyle style) {
  return UiBuilder::CreateButton(parent, name, CaptionText(localize, key), anchor, position, size, style);
}

// Searches direct children by name and gives nullptr when none is called "Text", so a caller with
// a differently built button must test the result.
engine::Text* CaptionOf(engine::Button& button) {
  for (engine::Transform* child : button.GetTransform().Children()) {
    if (child->GetGameObject().Name() == "Text") return child->GetGameObject().GetComponent<engine::Text>();
  }
  return nullptr;
}

void Backdrop(engine::Transform& canvas) {
  auto* backdrop = engine::GameObject::Create("Backdrop", &canvas);
  backdrop->AddComponent<engine::RectTransform>()->Stretch();
  auto* image = backdrop->AddComponent<engine::Image>(Color::Hex(0xBFE6FA));
  image->SetGradientBottom(Color::Hex(0xFFF3DF));
  image->SetRaycastTarget(false);
}

engine::GameObject* Window(engine::Transform& canvas, const std::string& name, Vector2 panelSize,
                           engine::Transform*& panel) {
  auto* root = engine::GameObject::Create(name, &canvas);
  root->AddComponent<engine::RectTransform>()->Stretch();
  root->AddComponent<engine::Image>(Color::Hex(0x1F2A44, 0.55f));
  auto* image = UiBuilder::CreatePanel(root->GetTransform(), "Panel", {0.5f, 0.5f}, {0, 0}, panelSize);
  image->GetGameObject().AddComponent<engine::PopIn>();
  // The panel is handed out separately from the root: content goes under the panel, but showing
  // and hiding must act on the root, or the shade would stay behind.
  panel = &image->GetTransform();
  root->SetActive(false);
  return root;
}

engine::Image* Stone(engine::Transform& parent, const std::string& name, bool black, Vector2 anchor, Vector2 position,
                     float diameter) {
  auto* rect = UiBuilder::CreateElement(parent, name, anchor, position, {diameter, diameter});
  auto* stone = rect->GetGameObject().AddComponent<engine::Image>();
  // A corner radius of half the side turns the square element into a disc.
  stone->SetCornerRadius(diameter * 0.5f);
  stone->SetShadow(true, diameter * 0.06f, diameter * 0.16f, Color::Hex(0x2B1A0A, 0.45f));
  stone->SetRaycastTarget(false);
  // The shine of a polished stone, up and to the left.
  const float shine = diameter * 0.34f;
  // For a diameter of 100 the shine is 34 wide and 27.2 high, 17 left of and 17 above the centre;
  // its radius of 13.6 is half its height, which rounds the ends fully.
  auto* glint = UiBuilder::CreateElement(rect->GetTransform(), "Shine", {0.5f, 0.5f},
                                         {-diameter * 0.17f, diameter * 0.17f}, {shine, shine * 0.8f});
  auto* glintImage = glint->GetGameObject().AddComponent<engine::Image>();
  glintImage->SetCornerRadius(shine * 0.4f);
  glintImage->SetRaycastTarget(false);
  // Has to come after the shine is added, because PaintStone colours the children it finds at that
  // moment.
  PaintStone(*stone, black);
  return stone;
}

// Can be called again on the same stone to switch its colour, since it sets both gradient ends and
// the shine each time and adds nothing. Each direct child with an Image is treated as shine, so
// another picture placed under a stone would be recoloured too.
void PaintStone(engine::Image& stone, bool black) {
  if (black) {
    stone.SetColor(Color::Hex(0x4B4F58));
    stone.SetGradientBottom(Color::Hex(0x0C0D10));
  } else {
    stone.SetColor(Color::Hex(0xFFFFFF));
    stone.SetGradientBottom(Color::Hex(0xD5D2CA));
  }
  for (engine::Transform* child : stone.GetTransform().Children()) {
    if (auto* glint = child->GetGameObject().GetComponent<engine::Image>()) {
      glint->SetColor(black ? Color::Hex(0xFFFFFF, 0.22f) : Color::Hex(0xFFFFFF, 0.85f));
    }
  }
}

engine::Image* WoodBoard(engine::Transform& parent, const std::string& name, Vector2 anchor, Vector2 position,
                         float size, float pitch) {
  auto* rect = UiBuilder::CreateElement(parent, name, anchor, position, {size, size});
  auto* wood = rect->GetGameObject().AddComponent<engine::Image>();
  wood->SetTexture(engine::Resources::Load<engine::Texture>(std::string(BoardWoodTexture)));
  wood->SetCornerRadius(size * 0.025f);
  wood->SetShadow(true, size * 0.014f, size * 0.04f, Color::Hex(0x5A3A1A, 0.38f));
  wood->SetRaycastTarget(false);
  engine::Transform& board = rect->GetTransform();
  // Fifteen lines have fourteen gaps between them, so a pitch of 60 gives a span of 840.
  const float span = pitch * static_cast<float>(StageSize - 1);
  // The floor of 2 keeps lines visible on small boards: a pitch of 40 would give 1.8 and gets 2,
  // while 60 gives 2.7.
  const float thin = std::max(2.0f, pitch * 0.045f);
  const float thick = thin * 1.8f;
  for (int i = 0; i < StageSize; ++i) {
    const float offset = static_cast<float>(i - StageCenter) * pitch;
    // The first and last lines are drawn thicker to frame the grid.
    const float width = i == 0 || i == StageSize - 1 ? thick : thin;
    for (const bool vertical : {true, false}) {
      // Each line is longer than the span by one thick width, half at either end. That carries it
      // to the outer edge of the frame lines, so the corners close without a notch.
      auto* line = UiBuilder::CreateElement(board, vertical ? "LineX" : "LineY", {0.5f, 0.5f},
                                            vertical ? Vector2{offset, 0} : Vector2{0, offset},
                                            vertical ? Vector2{width, span + thick} : Vector2{span + thick, width});
      line->GetGameObject().AddComponent<engine::Image>(BoardLine)->SetRaycastTarget(false);
    }
  }
  const float star = pitch * 0.2f;
  for (const auto& [x, y] : {std::pair{3, 3}, {3, 11}, {7, 7}, {11, 3}, {11, 11}}) {
    // Grid indexes become offsets from the board's centre: with a pitch of 60, point (3, 11) lands
    // at (-240, 240). An outline width of 0 makes Ring draw a filled disc, here 12 across.
    Ring(board, "StarPoint", {static_cast<float>(x - StageCenter) * pitch, static_cast<float>(y - StageCenter) * pitch},
         {star, star}, star * 0.5f, 0, BoardLine);
  }
  return wood;
}

engine::Image* Ring(engine::Transform& parent, const std::string& name, Vector2 position, Vector2 size, float radius,
                    float width, engine::Color color) {
  auto* rect = UiBuilder::CreateElement(parent, name, {0.5f, 0.5f}, position, size);
  auto* ring = rect->GetGameObject().AddComponent<engine::Image>(color);
  ring->SetCornerRadius(radius);
  ring->SetOutline(width);
  ring->SetRaycastTarget(false);
  return ring;
}

}  // namespace gomoku::ui
