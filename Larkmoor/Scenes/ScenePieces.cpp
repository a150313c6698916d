/*
 * Builds the parts that the town game's scenes are put together from, on the world side and on the
 * canvas. A builder creates its objects, adds their components, joins them through plain fields
 * and, except for the sun and the sound, hands back the piece the scene goes on to use. The calls
 * share no state here, but the canvas and the text lookup have to exist before the header is built
 * from them.
 */
#include "Larkmoor/Scenes/ScenePieces.h"

#include "Engine/Physics/CharacterController.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Light.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiTheme.h"
#include "FennickFramework/Sound/SoundManager.h"
#include "Larkmoor/Common/Loading/LoadingPresenter.h"
#include "Larkmoor/Common/Ui/UiFactory.h"
#include "Larkmoor/InGame/Appearance/CharacterChanger.h"
#include "Larkmoor/InGame/Appearance/CharacterHairChanger.h"
#include "Larkmoor/InGame/Character/CharacterAction.h"
#include "Larkmoor/InGame/Character/CharacterActionPresenter.h"
#include "Larkmoor/InGame/Character/CharacterAnimationPlayer.h"
#include "Larkmoor/InGame/Character/CharacterEquipment.h"
#include "Larkmoor/InGame/Character/CharacterInitializer.h"
#include "Larkmoor/InGame/Character/CharacterMovement.h"
#include "Larkmoor/Title/HeaderMenuPresenter.h"
#include "Shared/Localize.h"

namespace larkmoor::scenes {

using engine::UiTheme;
using engine::Vector2;

engine::Camera* MainCamera(const engine::Vector3& position, const engine::Vector3& lookAt) {
  auto* object = engine::GameObject::Create("Main Camera");
  object->SetTag("MainCamera");
  object->GetTransform().SetPosition(position);
  // LookAt turns the object from where it stands, so the position has to be set first; swapped,
  // the camera would be aimed from its old place.
  object->GetTransform().LookAt(lookAt);
  auto* camera = object->AddComponent<engine::Camera>();
  camera->SetBackgroundColor(UiTheme::Sky);
  camera->SetClipPlanes(0.1f, 400.0f);
  return camera;
}

void Sun(const engine::Vector3& eulerDegrees) {
  auto* object = engine::GameObject::Create("Directional Light");
  object->GetTransform().SetRotation(engine::math::Euler(eulerDegrees));
  object->AddComponent<engine::Light>();
}

shared::Localize* TextLookup() {
  return engine::GameObject::Create("Localize")->AddComponent<shared::Localize>();
}

namespace {
// Returns the empty text beside the badge for a view to fill. An empty badge string selects the
// drawn person instead of a letter.
engine::Text* Pill(engine::Transform& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size,
                   const engine::Color& accent, const std::string& badge) {
  auto* pill = ui::Element(parent, name, anchor, position, size);
  auto* image = pill->AddComponent<engine::Image>(UiTheme::Cream);
  image->SetCornerRadius(size.y / 2);
  image->SetShadow(true, 6, 18);
  // The icon is 24 shorter than the pill, which leaves 12 above and below to match the 12 at its
  // left; a height of 110 gives a circle of 86.
  auto* icon = ui::Element(pill->GetTransform(), name + "Icon", {0, 0.5f}, {12, 0}, {size.y - 24, size.y - 24});
  auto* circle = icon->AddComponent<engine::Image>(accent);
  circle->SetCornerRadius((size.y - 24) / 2);
  if (badge.empty()) {
    // No letter: a little person in white, head over shoulders.
    const float d = size.y - 24;
    auto shape = [&](const char* part, Vector2 position, Vector2 partSize, float radius) {
      auto* object = ui::Element(icon->GetTransform(), part, {0.5f, 0.5f}, position, partSize);
      object->AddComponent<engine::Image>(engine::Color::White())->SetCornerRadius(radius);
    };
    shape("Head", {0, d * 0.12f}, {d * 0.34f, d * 0.34f}, d * 0.17f);
    shape("Shoulders", {0, -d * 0.2f}, {d * 0.56f, d * 0.26f}, d * 0.12f);
  } else {
    auto* badgeText = ui::Label(icon->GetTransform(), "Badge", badge, UiTheme::CaptionSize, UiTheme::Navy);
    badgeText->SetBold(true);
  }
  // The width keeps the text clear of the icon: in a pill 260 by 110 the box is 130 wide and
  // starts at 106, while the icon ends at 98. The pill must be wider than its height plus 20, or
  // no box is left.
  auto* textObject =
      ui::Element(pill->GetTransform(), name + "Text", {1, 0.5f}, {-24, 0}, {size.x - size.y - 20, size.y});
  auto* text = textObject->AddComponent<engine::Text>("", UiTheme::BodySize, UiTheme::Navy);
  text->SetBold(true);
  text->SetAlignment(engine::TextAnchor::MiddleLeft);
  text->SetRaycastTarget(false);
  return text;
}
}  // namespace

HeaderMenuView* Header(engine::Transform& canvas, shared::Localize* localize, bool townButtons) {
  auto* header = ui::Element(canvas, "Header", {0.5f, 1}, {0, -24}, {1040, 150});
  auto* view = header->AddComponent<HeaderMenuView>();
  view->localize = localize;
  // In the town the pills make room for the three buttons on the right; in the title the bonus
  // button sits between them.
  const float money = townButtons ? 260 : 340;
  const float name = townButtons ? 320 : 360;
  view->moneyText = Pill(header->GetTransform(), "Money", {0, 0.5f}, {20, 0}, {money, 110}, UiTheme::Sun, "C");
  // In the town the name starts 12 past the money pill, which ends at 20 + 260 = 280. In the title
  // 508 leaves room, after the money pill's end at 360, for the 120 wide bonus button that the
  // title menus place at 372.
  view->nameText = Pill(header->GetTransform(), "Name", {0, 0.5f}, {townButtons ? 32 + money : 508.0f, 0}, {name, 110},
                        UiTheme::Mint, "");
  // Outside the town these three fields keep the values the view was created with, so code that
  // uses them has to allow for that.
  if (townButtons) {
    auto* quest = ui::Button(header->GetTransform(), "QuestButton", "!", {1, 0.5f}, {-296, 0}, {120, 120},
                             ui::ButtonStyle::Secondary);
    auto* warp = ui::Button(header->GetTransform(), "WarpButton", "W", {1, 0.5f}, {-164, 0}, {120, 120},
                            ui::ButtonStyle::Secondary);
    view->_questButton = quest;
    view->_warpButton = warp;
    view->_titleButton = ui::Button(header->GetTransform(), "TitleButton", "Title", {1, 0.5f}, {-10, 0}, {142, 120});
  }
  return view;
}

void SoundPlayer() {
  auto* sound = engine::GameObject::Create("SoundManager")->AddComponent<fennick::SoundManager>();
  sound->LoadClips({"bgm_title", "bgm_town", "bgm_otherworld", "bgm_game", "bgm_result"},
                   {"se_tap_start", "cursor1", "cancel2", "decision29", "se_put_koma", "se_result", "click", "bingo",
                    "game_clear", "game_over", "se_coin", "se_warp", "se_punch", "se_footstep", "se_dragon_roar"});
}

LoadingPresenter* LoadingOverlay(engine::Transform& canvas, const std::string& caption) {
  auto* overlay = ui::Fill(canvas, "Loading");
  auto* shade = overlay->AddComponent<engine::Image>(engine::Color::Hex(0x1F2A44, 0.55f));
  (void)shade;  // it also blocks touches while loading
  // The variable shares its name with the ui namespace. Calls such as ui::Panel still compile,
  // because a name before :: is looked up among namespaces and types and passes over variables.
  auto* ui = ui::Element(overlay->GetTransform(), "LoadingUi", {0.5f, 0.5f}, {0, 0}, {760, 300});
  ui::Panel(*ui);
  auto* label = ui::Label(ui->GetTransform(), "Caption", caption, UiTheme::TitleSize * 0.7f);
  // The caption gets a strip at the top of the panel. It ends 150 below the top and the bar
  // reaches 126 above the bottom, so 24 of the 300 stay free between them.
  label->GetComponent<engine::RectTransform>()->Place({0.5f, 1}, {0, -50}, {700, 100});
  label->SetBold(true);
  auto* slider = ui::ProgressBar(ui->GetTransform(), "Slider", {0.5f, 0}, {0, 70}, {640, 56});
  auto* view = overlay->AddComponent<LoadingView>();
  view->LoadingUi = ui;
  view->Slider = slider;
  auto* presenter = overlay->AddComponent<LoadingPresenter>();
  presenter->_view = view;
  // Switched off last, once view and presenter are joined; the caller receives the presenter of an
  // inactive object.
  overlay->SetActive(false);
  return presenter;
}

engine::GameObject* PlayerBody(const engine::Vector3& start) {
  auto* body = engine::GameObject::Create("Player");
  body->SetTag("Player");
  // With the models on the characters' layer: the camera's clearance looks past them.
  body->SetLayer(CharacterChanger::CharacterLayer);
  body->GetTransform().SetPosition(start);
  auto* controller = body->AddComponent<engine::CharacterController>();
  controller->SetHeight(1.6f);
  controller->SetRadius(0.35f);
  // The centre is half the height, so the capsule's bottom lies at the body's origin and the start
  // position is where the feet go, not the middle of the body. A height of 1.8 would need a centre
  // of 0.9.
  controller->SetCenter({0, 0.8f, 0});
  auto* root = engine::GameObject::Create("CharacterRoot", &body->GetTransform());
  auto* player = body->AddComponent<CharacterAnimationPlayer>();
  auto* hair = body->AddComponent<CharacterHairChanger>();
  auto* changer = body->AddComponent<CharacterChanger>();
  changer->_characterRoot = &root->GetTransform();
  changer->_characterAnimationPlayer = player;
  changer->_characterHairChanger = hair;
  auto* equipment = body->AddComponent<CharacterEquipment>();
  body->AddComponent<CharacterInitializer>()->_characterEquipment = equipment;
  body->AddComponent<CharacterAction>();
  auto* movement = body->AddComponent<CharacterMovement>();
  movement->speed = 3.0f;
  movement->_characterController = controller;
  body->AddComponent<engine::BlobShadow>(0.45f, 0.3f);
  return body;
}

engine::VariableJoystick* Stick(engine::Transform& canvas, const std::string& name, Vector2 anchor, Vector2 position,
                                float size, engine::JoystickType type, bool keyboard) {
  auto* stick = engine::UiBuilder::CreateJoystick(canvas, name, anchor, position, size);
  stick->SetJoystickType(type);
  stick->SetKeyboardEnabled(keyboard);
  stick->SetDeadZone(0.05f);
  return stick;
}

CharacterActionView* ActionBar(engine::Transform& canvas, bool jumpAndTalk) {
  // The box leaves 40 between the punch and its neighbours: 460 - 260 - 160 across to jump and 420
  // - 260 - 120 up to talk.
  auto* actionBar = ui::Element(canvas, "CharacterActionView", {1, 0}, {-40, 70}, {460, 420});
  auto* actionView = actionBar->AddComponent<CharacterActionView>();
  actionView->AttackButton = ui::Button(actionBar->GetTransform(), "AttackButton", "Punch", {1, 0}, {0, 0}, {260, 260},
                                        ui::ButtonStyle::Round);
  // Without them the view comes back with the punch alone; JumpButton and TalkButton keep their
  // initial values, and readers of the view must allow for that.
  if (!jumpAndTalk) return actionView;
  actionView->JumpButton = ui::Button(actionBar->GetTransform(), "JumpButton", "Jump", {0, 0}, {0, 20}, {160, 120},
                                      ui::ButtonStyle::Secondary);
  actionView->TalkButton = ui::Button(actionBar->GetTransform(), "TalkButton", "Talk", {1, 1}, {-50, 0}, {160, 120},
                                      ui::ButtonStyle::Secondary);
  return actionView;
}

}  // namespace larkmoor::scenes
