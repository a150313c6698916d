// The other world: a round arena on a floating island at dusk, the dragon in its rune circle,
// the player's body with its camera, stick and punch, the HP header, and the game-over and
// victory panels.
#include "Engine/Core/Scene.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Light.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PopIn.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "FennickFramework/Sound/SoundManager.h"
#include "Larkmoor/Art/Arena.h"
#include "Larkmoor/Art/DragonClips.h"
#include "Larkmoor/Art/DragonModel.h"
#include "Larkmoor/Common/GameOverPresenter.h"
#include "Larkmoor/Common/Loading/LoadingPresenter.h"
#include "Larkmoor/Common/Ui/UiFactory.h"
#include "Larkmoor/InGame/Character/CameraController.h"
#include "Larkmoor/InGame/Character/CharacterAction.h"
#include "Larkmoor/InGame/Character/CharacterActionPresenter.h"
#include "Larkmoor/InGame/Character/CharacterEquipment.h"
#include "Larkmoor/InGame/Character/CharacterInitializer.h"
#include "Larkmoor/InGame/Character/CharacterMovement.h"
#include "Larkmoor/InGame/Character/DesktopControls.h"
#include "Larkmoor/InGame/Scene/GameSceneInstaller.h"
#include "Larkmoor/InGame/Scene/GameScenePresenter.h"
#include "Larkmoor/Otherworld/CharacterDamageSystem.h"
#include "Larkmoor/Otherworld/DragonBody.h"
#include "Larkmoor/Otherworld/Enemy.h"
#include "Larkmoor/Otherworld/HPPresenter.h"
#include "Larkmoor/Otherworld/OtherworldScene.h"
#include "Larkmoor/Otherworld/PlayerHitFeedback.h"
#include "Larkmoor/Otherworld/SingletonContainer.h"
#include "Larkmoor/Otherworld/VictoryPresenter.h"
#include "Larkmoor/Scenes/SceneDescriptions.h"
#include "Larkmoor/Scenes/ScenePieces.h"
#include "Packages/BehaviorTree/BehaviorTree.h"
#include "Packages/Injection/SceneContext.h"
#include "Shared/Localize.h"

namespace larkmoor::scenes {

using engine::UiTheme;
using engine::Vector2;
using engine::Vector3;

namespace {

// Given as a callback to the dragon's body and to the player's hit feedback, so both share one way
// to the sound manager. With no manager instance the call does nothing.
void PlaySe(const std::string& name) {
  if (auto* sound = fennick::SoundManager::Instance()) sound->PlaySE(name);
}

/// The dragon's hit points in this arena: a fight of a minute or so for a player who keeps
/// moving and punches its flanks.
constexpr int DragonHp = 20;
constexpr const char* DragonTree = "BehaviorTrees/Dragon";

/// The dragon's body: its solid shape (chest and neck too, so a fist finds them), the enemy,
/// the tree, the model and the bite's trigger volume, off until a bite.
engine::GameObject* Dragon(const Vector3& home, engine::GameObject& player, engine::GameObject& singletons) {
  auto* dragon = engine::GameObject::Create("Dragon");
  dragon->SetTag("Enemy");
  dragon->GetTransform().SetPosition(home);
  // Half a turn about Y makes the dragon's local +Z point along the world's -Z. With the fallback
  // spots, home (0, 0, 4) and start (0, 0, -8), it therefore faces the player. The shapes below
  // are in local space, so a larger Z there means further towards its head.
  dragon->GetTransform().SetRotation(engine::math::Euler({0, 180, 0}));
  dragon->AddComponent<engine::Rigidbody>();
  // Down to a student's fist: the belly and the neck's foot are where punches land.
  dragon->AddComponent<engine::BoxCollider>(Vector3{1.9f, 1.6f, 3.6f}, Vector3{0, 1.25f, 0.1f});
  // The chest reaches from Z 1.6 to 2.6 and the body box ends at 1.9, so the two overlap by 0.3
  // and leave no gap between them.
  dragon->AddComponent<engine::BoxCollider>(Vector3{1.0f, 1.6f, 1.0f}, Vector3{0, 1.5f, 2.1f});
  auto* enemy = dragon->AddComponent<Enemy>();
  enemy->startHp = DragonHp;
  enemy->hudHeight = 3.5f;
  dragon->AddComponent<engine::BlobShadow>(2.4f, 0.4f);

  // The model hangs under the dragon and moves with it. Its clips are attached before DragonBody
  // is given the model further down.
  engine::GameObject* model = BuildDragonModel(&dragon->GetTransform());
  DragonClips::Attach(*model);
  // An object of its own under the dragon, so the bite can be switched on and off without touching
  // the solid boxes. Being a child, it turns along with the dragon.
  auto* bite = engine::GameObject::Create("Bite", &dragon->GetTransform());
  bite->AddComponent<engine::Rigidbody>();
  // The last argument makes this a trigger, which reports overlaps instead of pushing. It covers Z
  // 1.8 to 4.8 ahead of the dragon, 3.2 wide, and from the ground up to 2.2.
  bite->AddComponent<engine::BoxCollider>(Vector3{3.2f, 2.2f, 3.0f}, Vector3{0, 1.1f, 3.3f}, true);
  bite->SetActive(false);

  auto* looks = dragon->AddComponent<DragonBody>();
  looks->_model = model;
  // Taken from the player's body, which is why the player must be complete before the dragon is
  // built.
  looks->_playerEquipment = player.GetComponent<CharacterEquipment>();
  looks->playSe = PlaySe;

  auto* brain = dragon->AddComponent<bt::BehaviorTree>();
  brain->treePath = DragonTree;
  // The tree's tasks get at the scene through these string keys, so a key changed here has to
  // change where it is read. Three entries refer to objects, while "Home" is a position copied now
  // and does not follow anything.
  auto& blackboard = brain->GetBlackboard();
  blackboard.Set("Player", bt::ObjectRef(&player));
  blackboard.Set("Bite", bt::ObjectRef(bite));
  blackboard.Set("SingletonContainer", bt::ObjectRef(&singletons));
  blackboard.Set("Home", home);
  return dragon;
}

/// The dusk sun low behind the dragon, and a violet sky light.
void DuskLight() {
  auto* object = engine::GameObject::Create("Directional Light");
  object->GetTransform().SetRotation(engine::math::Euler({28, 200, 0}));
  auto* light = object->AddComponent<engine::Light>();
  light->SetColor(engine::Color::Hex(0xFFC9A8));
  light->SetIntensity(1.05f);
  light->SetAmbientColor(engine::Color::Hex(0x6A5A9A));
}

/// The player's hit points at the top left: a coral heart badge and the number.
HPView* HpHeader(engine::Transform& canvas) {
  auto* pill = ui::Element(canvas, "HP", {0, 1}, {40, -44}, {330, 120});
  auto* image = pill->AddComponent<engine::Image>(UiTheme::Cream);
  // Half the height of 120, which rounds the ends into a pill. The badge's 48 is likewise half of
  // 96 and gives a circle.
  image->SetCornerRadius(60);
  image->SetShadow(true, 6, 18);
  auto* badge = ui::Element(pill->GetTransform(), "HPIcon", {0, 0.5f}, {12, 0}, {96, 96});
  badge->AddComponent<engine::Image>(UiTheme::Coral)->SetCornerRadius(48);
  ui::Label(badge->GetTransform(), "Badge", "HP", UiTheme::CaptionSize, UiTheme::Cream)->SetBold(true);
  auto* number = ui::Element(pill->GetTransform(), "HPText", {1, 0.5f}, {-30, 0}, {190, 110});
  // The "6" is just the text the label starts with. The view holds the label so that the number
  // can be replaced.
  auto* text = number->AddComponent<engine::Text>("6", UiTheme::TitleSize * 0.8f, UiTheme::Navy);
  text->SetBold(true);
  text->SetAlignment(engine::TextAnchor::MiddleLeft);
  // The number takes no touches, so it cannot block anything beneath it.
  text->SetRaycastTarget(false);
  auto* view = pill->AddComponent<HPView>();
  view->HpText = text;
  return view;
}

/// A dimmed screen with a cream card: a title, a line, and one big button. Inactive. Captions
/// are the text table's keys, which the panel's view translates.
struct EndPanel {
  // The whole dimmed screen, not the card on it, so showing or hiding this object affects
  // everything at once. The struct's pointers own nothing: they refer to objects in the scene's
  // tree and serve to wire the views in BuildOtherworld.
  engine::GameObject* panel;
  engine::Text* title;
  engine::Text* line;
  engine::Button* button;
};

// Shared by defeat and victory, which differ in their texts, title colour and button. `buttonName`
// names the object while `caption` is the text key, and the two may differ: victory uses
// "TownButton" with "BackToTownButton".
EndPanel MakeEndPanel(engine::Transform& canvas, const std::string& name, const std::string& title,
                      const engine::Color& titleColor, const std::string& line, const std::string& buttonName,
                      const std::string& caption) {
  auto* panel = ui::Fill(canvas, name);
  panel->AddComponent<engine::Image>(engine::Color::Hex(0x2E1F4F, 0.62f));
  auto* card = ui::Element(panel->GetTransform(), "Card", {0.5f, 0.5f}, {0, 40}, {900, 720});
  ui::Panel(*card);
  card->AddComponent<engine::PopIn>();
  auto* heading = ui::Element(card->GetTransform(), "Title", {0.5f, 1}, {0, -70}, {820, 150});
  auto* headingText = ui::Label(heading->GetTransform(), "Text", title, UiTheme::TitleSize * 1.15f, titleColor);
  headingText->SetBold(true);
  auto* body = ui::Element(card->GetTransform(), "Message", {0.5f, 0.5f}, {0, 30}, {800, 200});
  auto* lineText = ui::Label(body->GetTransform(), "Text", line, UiTheme::BodySize, UiTheme::NavySoft);
  auto* button = ui::Button(card->GetTransform(), buttonName, caption, {0.5f, 0}, {0, 70}, {560, 160});
  ui::CaptionOf(*button)->SetFontSize(UiTheme::TitleSize * 0.7f);
  // Switched off already here, so BuildOtherworld adds the view and the presenter to an inactive
  // object.
  panel->SetActive(false);
  return {panel, headingText, lineText, button};
}

}  // namespace

// Sets up the fight first and the screen after it, then joins them under the "OtherworldScene"
// root. The player and the singleton container come before the dragon, whose blackboard refers to
// both. The end panels come before their presenters, and those before OtherworldScene, which is
// given both outcomes.
void BuildOtherworld(engine::Scene& scene) {
  engine::GameObject* arena = BuildArena(nullptr);
  engine::Transform* startSpot = arena->GetTransform().FindDeep("PlayerStart");
  engine::Transform* homeSpot = arena->GetTransform().FindDeep("DragonHome");
  // Both spots have fallbacks, which put the player and the dragon 12 apart on the Z axis, facing
  // each other.
  const Vector3 start = startSpot ? startSpot->Position() : Vector3(0, 0, -8);
  const Vector3 home = homeSpot ? homeSpot->Position() : Vector3(0, 0, 4);

  engine::GameObject* player = PlayerBody(start);
  // Added here because the shared player body serves the peaceful town too. The scene, the HP
  // presenter and the hit feedback all receive this same component, so they work from one set of
  // hit points.
  auto* damage = player->AddComponent<CharacterDamageSystem>();
  auto* singletons = engine::GameObject::Create("SingletonContainer");
  singletons->AddComponent<SingletonContainer>();
  engine::GameObject* dragon = Dragon(home, *player, *singletons);

  // As in the town, 3 up and 3 back from the start: (0, 0, -8) gives (0, 3, -11). The orbit below
  // is set wider than the town's, 7.5 against 6.
  engine::Camera* camera = MainCamera(start + Vector3(0, 3, -3), start);
  camera->SetFieldOfView(55);
  camera->SetBackgroundColor(UiTheme::DuskDeep);
  auto* cameraController = camera->GetGameObject().AddComponent<CameraController>();
  cameraController->_target = &player->GetTransform();
  // Looking over the player's head, so the dragon stands in the middle of the screen.
  cameraController->_offsetFromTarget = {0, 2.0f, 0};
  cameraController->orbit.azimuthalAngle = 270;  // behind the player, who starts facing the dragon
  cameraController->orbit.polarAngle = 68;
  cameraController->orbit.distance = 7.5f;
  DuskLight();
  SoundPlayer();
  shared::Localize* localize = TextLookup();

  auto* canvas = ui::Canvas("Canvas");
  auto& canvasTransform = canvas->GetTransform();
  // Covers the whole screen, so it starts with zero alpha, takes no touches and is inactive. If it
  // caught touches, the sticks and buttons could be blocked while it shows.
  auto* flash = ui::Fill(canvasTransform, "HitFlash")->AddComponent<engine::Image>(engine::Color::Hex(0xFF6F61, 0.0f));
  flash->SetRaycastTarget(false);
  flash->GetGameObject().SetActive(false);
  HPView* hpView = HpHeader(canvasTransform);
  auto* moveStick =
      Stick(canvasTransform, "VariableJoystick", {0, 0}, {60, 80}, 380, engine::JoystickType::Fixed, true);
  auto* cameraStick =
      Stick(canvasTransform, "CameraJoystick", {1, 0}, {-70, 560}, 300, engine::JoystickType::Floating, false);
  // Same joining as in the town: walking needs the stick and the camera's transform, and the
  // camera gets its own stick.
  player->GetComponent<CharacterMovement>()->_variableJoystick = moveStick;
  player->GetComponent<CharacterMovement>()->_mainCameraTransform = &camera->GetTransform();
  cameraController->_variableJoystick = cameraStick;
  CharacterActionView* actionView = ActionBar(canvasTransform, false);

  const EndPanel gameOverPanel = MakeEndPanel(canvasTransform, "GameOver", "GameOverTitle", UiTheme::CoralDeep,
                                              "GameOverText", "TitleButton", "TitleButton");
  const EndPanel victoryPanel = MakeEndPanel(canvasTransform, "Victory", "VictoryTitle", UiTheme::DuskPurple,
                                             "VictoryText", "TownButton", "BackToTownButton");
  LoadingPresenter* loading = LoadingOverlay(canvasTransform, "Loading");

  auto* root = engine::GameObject::Create("OtherworldScene");
  // One presenter serves both end panels and the desktop controls as their way to change scenes,
  // so it is made before them.
  auto* gameScenePresenter = root->AddComponent<GameScenePresenter>();
  gameScenePresenter->_loadingPresenter = loading;
  auto* gameOverView = gameOverPanel.panel->AddComponent<GameOverView>();
  gameOverView->TitleButton = gameOverPanel.button;
  gameOverView->_titleText = gameOverPanel.title;
  gameOverView->_messageText = gameOverPanel.line;
  // The caption is a label inside the button. The view needs it separately, because the panel was
  // filled with text keys that are still to be translated.
  gameOverView->_titleButtonText = ui::CaptionOf(*gameOverPanel.button);
  auto* gameOver = gameOverPanel.panel->AddComponent<GameOverPresenter>();
  gameOver->_view = gameOverView;
  gameOver->_gameScenePresenter = gameScenePresenter;
  auto* victoryView = victoryPanel.panel->AddComponent<VictoryView>();
  victoryView->TownButton = victoryPanel.button;
  // The panel's message line doubles as the reward text, so writing a reward replaces the
  // "VictoryText" line rather than adding another.
  victoryView->RewardText = victoryPanel.line;
  victoryView->_titleText = victoryPanel.title;
  victoryView->_townButtonText = ui::CaptionOf(*victoryPanel.button);
  auto* victory = victoryPanel.panel->AddComponent<VictoryPresenter>();
  victory->_view = victoryView;
  victory->_gameScenePresenter = gameScenePresenter;

  // The meeting point of the fight: it knows the player's damage system, the enemy, and the
  // presenter for either ending.
  auto* otherworld = root->AddComponent<OtherworldScene>();
  otherworld->_characterInitializer = player->GetComponent<CharacterInitializer>();
  otherworld->_character = damage;
  otherworld->_gameOverPresenter = gameOver;
  otherworld->_enemy = dragon->GetComponent<Enemy>();
  otherworld->_victoryPresenter = victory;
  // Sits on the same object as its HPView. Only the damage system is assigned here, unlike the end
  // presenters, which are also given their view.
  auto* hp = hpView->GetGameObject().AddComponent<HPPresenter>();
  hp->_characterDamageSystem = damage;
  auto* feedback = player->AddComponent<PlayerHitFeedback>();
  feedback->_characterDamageSystem = damage;
  feedback->_flash = flash;
  // Found by name among the children of the player's body, so the name has to match the one
  // PlayerBody gives.
  feedback->_characterRoot = player->GetTransform().Find("CharacterRoot");
  feedback->playSe = PlaySe;
  auto* actions = root->AddComponent<CharacterActionPresenter>();
  actions->_view = actionView;
  actions->_characterAction = player->GetComponent<CharacterAction>();
  auto* desktop = root->AddComponent<DesktopControls>();
  desktop->_characterAction = player->GetComponent<CharacterAction>();
  desktop->_gameScenePresenter = gameScenePresenter;

  // Runs after all components are in place. No game log is passed, since this scene has none.
  inject::InstallScene(scene, {GameSceneInstaller(player, localize)});
}

}  // namespace larkmoor::scenes
