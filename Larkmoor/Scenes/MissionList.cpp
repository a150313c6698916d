/*
 * Lays out a dimmed window with a caption band and a scrolling list, and from it the missions
 * window. ListPanel makes the shared frame and passes its panel and list content back through
 * reference parameters; MissionList then adds the back button, view and presenter. The two also
 * share child names, because the caption is found again by name.
 */
#include "Larkmoor/Scenes/MissionList.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PopIn.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiBuilder.h"
#include "Larkmoor/Common/Ui/UiFactory.h"
#include "Larkmoor/Title/MissionPresenter.h"
#include "Shared/Localize.h"

namespace larkmoor::scenes {

using engine::UiTheme;

// `panel` and `content` are outputs, overwritten whatever they held: the first is where a caller
// adds its own buttons, the second is the parent for entries. The root comes back active, so
// hiding it is up to the caller.
engine::GameObject* ListPanel(engine::Transform& canvas, const std::string& name, const std::string& captionKey,
                              engine::Vector2 size, engine::GameObject*& panel, engine::Transform*& content) {
  auto* root = ui::Fill(canvas, name);
  // The town stays in sight, dimmed; touches on it are caught so nothing behind moves.
  root->AddComponent<engine::Image>(engine::Color::Hex(0x1F2A44, 0.45f));
  panel = ui::Element(root->GetTransform(), "Panel", {0.5f, 0.5f}, {0, -20}, size);
  ui::Panel(*panel);
  panel->AddComponent<engine::PopIn>();
  auto* band = ui::Element(panel->GetTransform(), "Band", {0.5f, 1}, {0, 0}, {size.x, 150});
  auto* bandImage = band->AddComponent<engine::Image>(UiTheme::Coral);
  bandImage->SetCornerRadius(UiTheme::PanelRadius);
  bandImage->SetGradientBottom(UiTheme::CoralDeep);
  auto* caption = ui::Label(band->GetTransform(), "Caption", captionKey, UiTheme::TitleSize * 0.75f, UiTheme::Cream);
  caption->SetBold(true);
  // For a panel of 1000 by 1500 the list is 940 by 1110. It begins 170 below the top, 20 under the
  // band, and leaves 1500 - 170 - 1110 = 220 free at the bottom for a button.
  engine::ScrollRect* list = engine::UiBuilder::CreateScrollList(panel->GetTransform(), "List", {0.5f, 1},
                                                                 {0, -170}, {size.x - 60, size.y - 390}, 18);
  // Clips entries that are scrolled past the list's edges, which would otherwise show over the
  // band and the button.
  list->GetGameObject().AddComponent<engine::RectMask2D>();
  content = &list->Content()->GetTransform();
  return root;
}

MissionPresenter* MissionList(engine::Transform& canvas, shared::Localize* localize) {
  engine::GameObject* panel = nullptr;
  engine::Transform* content = nullptr;
  auto* root = ListPanel(canvas, "Mission", "Missions", {1000, 1500}, panel, content);
  auto* view = root->AddComponent<MissionView>();
  // Relies on the names "Band" and "Caption" from ListPanel. The results are used unchecked, so
  // renaming either there must be matched here.
  view->_captionText = panel->GetTransform().Find("Band")->Find("Caption")->GetGameObject().GetComponent<engine::Text>();
  view->backButton = ui::Button(panel->GetTransform(), "BackButton", "Back", {0.5f, 0}, {0, 50}, {420, 140},
                                ui::ButtonStyle::Secondary);
  // Without a text table the button keeps the literal "Back" it was created with.
  if (localize) ui::CaptionOf(*view->backButton)->SetText(localize->GetText("Back"));
  auto* presenter = root->AddComponent<MissionPresenter>();
  presenter->_view = view;
  presenter->Content = content;
  // Hidden last, once the view and the presenter are attached and linked.
  root->SetActive(false);
  return presenter;
}

}  // namespace larkmoor::scenes
