/*
 * Makes the arch in the town's layout a way to the other world. It adds a swirl to the portal,
 * places a collider on the ground before the arch and links that spot to a yes/no window built on
 * the canvas. The window starts hidden and is held by the spot's NPCEventComponent, while
 * BossEnterPresenter gets the view and the scene presenter it needs to act on the answer.
 */
#include "Larkmoor/Scenes/BossGate.h"

#include "Engine/Core/Debug.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PopIn.h"
#include "Engine/UI/Text.h"
#include "Larkmoor/Art/BossGateModel.h"
#include "Larkmoor/Common/Ui/UiFactory.h"
#include "Larkmoor/InGame/NPC/NPCEventComponent.h"
#include "Larkmoor/InGame/Scene/GameScenePresenter.h"
#include "Larkmoor/Otherworld/BossEnterPresenter.h"

namespace larkmoor::scenes {

using engine::UiTheme;

namespace {

/// "Enter the other world?" with Yes and No, over the middle of the screen. Inactive.
engine::GameObject* BossEnterWindow(engine::Transform& canvas, GameScenePresenter& gameScenePresenter) {
  auto* window = ui::Element(canvas, "BossEnter", {0.5f, 0.5f}, {0, 120}, {920, 600});
  ui::Panel(*window);
  window->AddComponent<engine::PopIn>();
  auto* band = ui::Element(window->GetTransform(), "Band", {0.5f, 1}, {0, 0}, {920, 150});
  auto* bandImage = band->AddComponent<engine::Image>(UiTheme::DuskPurple);
  bandImage->SetCornerRadius(UiTheme::PanelRadius);
  bandImage->SetGradientBottom(UiTheme::DuskDeep);
  auto* view = window->AddComponent<BossEnterView>();
  // Captions are the text table's keys; the view translates them.
  view->_titleText =
      ui::Label(band->GetTransform(), "Title", "OtherWorldTitle", UiTheme::TitleSize * 0.8f, UiTheme::Cream);
  view->_titleText->SetBold(true);
  auto* message = ui::Element(window->GetTransform(), "DialogText", {0.5f, 0.5f}, {0, 50}, {700, 200});
  view->_dialogText = ui::Label(message->GetTransform(), "Text", "BossGateText", UiTheme::BodySize);
  // The buttons mirror each other about the middle: centred 200 to either side and 340 wide, they
  // leave a gap of 60 and end at 370, inside the window's half width of 460.
  view->YesButton = ui::Button(window->GetTransform(), "YesButton", "Yes", {0.5f, 0}, {200, 60}, {340, 150});
  view->NoButton = ui::Button(window->GetTransform(), "NoButton", "No", {0.5f, 0}, {-200, 60}, {340, 150},
                              ui::ButtonStyle::Secondary);
  view->_yesButtonText = ui::CaptionOf(*view->YesButton);
  view->_noButtonText = ui::CaptionOf(*view->NoButton);
  auto* presenter = window->AddComponent<BossEnterPresenter>();
  presenter->_bossEnterView = view;
  presenter->_gameScenePresenter = &gameScenePresenter;
  // Under the loading display, which covers everything once yes is pressed.
  if (engine::Transform* loading = canvas.Find("Loading"))
    window->GetTransform().SetSiblingIndex(loading->GetSiblingIndex());
  // Switched off only once its children and references are in place.
  window->SetActive(false);
  return window;
}

}  // namespace

// Returns the arch's own object, not the spot, or nullptr when the layout has no arch; in that
// case no window is made either, so callers must allow for null.
engine::GameObject* BossGate(engine::Transform& town, engine::Transform& canvas,
                             GameScenePresenter& gameScenePresenter) {
  engine::Transform* arch = town.FindDeep("BossGateArch");
  if (arch == nullptr) {
    engine::Debug::LogWarning("The town's layout has no BossGateArch: there is no way to the other world");
    return nullptr;
  }
  auto* gate = &arch->GetGameObject();
  // The portal is optional: without it the gate still works, only with no swirl.
  if (engine::Transform* portal = arch->FindDeep("Portal")) portal->GetGameObject().AddComponent<PortalSwirl>();
  // The spot: the ground in front of the arch.
  auto* spot = engine::GameObject::Create("BossGate", &gate->GetTransform());
  spot->GetTransform().SetLocalPosition({0, 0, -1.6f});
  // With the spot at z -1.6 and a depth of 2.6, the box runs from z -2.9 to -0.3, just short of
  // the arch's origin. Its centre at 1.25, half the height of 2.5, puts its base on the ground.
  spot->AddComponent<engine::BoxCollider>(engine::Vector3{3.2f, 2.5f, 2.6f}, engine::Vector3{0, 1.25f, 0}, true);
  // The window is a child of the canvas, not of the spot, which merely refers to it.
  spot->AddComponent<NPCEventComponent>()->yesNoWindow = BossEnterWindow(canvas, gameScenePresenter);
  return gate;
}

}  // namespace larkmoor::scenes
