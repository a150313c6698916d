// The town: the school and its streets, the player's body with its camera, the stick and the
// action bar, the header, and the loading display for leaving.
#include "Engine/Core/Scene.h"
#include "Engine/Input/VariableJoystick.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Light.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Larkmoor/Art/Town.h"
#include "Larkmoor/Common/Loading/LoadingPresenter.h"
#include "Larkmoor/Common/Ui/UiFactory.h"
#include "Larkmoor/InGame/Appearance/CharacterChanger.h"
#include "Larkmoor/InGame/Appearance/CharacterHairChanger.h"
#include "Larkmoor/InGame/Character/CameraController.h"
#include "Larkmoor/InGame/Character/CharacterAction.h"
#include "Larkmoor/InGame/Character/CharacterActionPresenter.h"
#include "Larkmoor/InGame/Character/CharacterAnimationPlayer.h"
#include "Larkmoor/InGame/Character/CharacterEquipment.h"
#include "Larkmoor/InGame/Character/CharacterInitializer.h"
#include "Larkmoor/InGame/Character/CharacterMovement.h"
#include "Larkmoor/InGame/Character/DesktopControls.h"
#include "Larkmoor/InGame/Character/TapController.h"
#include "Larkmoor/InGame/Scene/GameScene.h"
#include "Larkmoor/InGame/Scene/GameSceneInstaller.h"
#include "Larkmoor/InGame/Scene/GameScenePresenter.h"
#include "Larkmoor/Scenes/SceneDescriptions.h"
#include "Larkmoor/Scenes/ScenePieces.h"
#include "Larkmoor/Title/HeaderMenuPresenter.h"
#include "Packages/Injection/SceneContext.h"
#include "Shared/Localize.h"

namespace larkmoor::scenes {

using engine::UiTheme;
using engine::Vector2;
using engine::Vector3;

namespace {

/// The player's body: a capsule body that carries the model, the movement, the action machine's
/// users and the appearance changers.
engine::GameObject* PlayerBody(const Vector3& start) {
  auto* body = engine::GameObject::Create("Player");
  body->SetTag("Player");
  body->GetTransform().SetPosition(start);
  auto* controller = body->AddComponent<engine::CharacterController>();
  controller->SetHeight(1.6f);
  controller->SetRadius(0.35f);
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

}  // namespace

void BuildInGame(engine::Scene& scene) {
  engine::GameObject* town = BuildTown(nullptr);
  engine::Transform* startSpot = town->GetTransform().FindDeep("PlayerStart");
  Vector3 start = startSpot ? startSpot->Position() : Vector3(0, 0, -20);
  engine::GameObject* player = PlayerBody(start);

  engine::Camera* camera = MainCamera(start + Vector3(0, 3, -3), start);
  camera->SetFieldOfView(55);
  auto* cameraController = camera->GetGameObject().AddComponent<CameraController>();
  cameraController->_target = &player->GetTransform();
  cameraController->_offsetFromTarget = {0, 1.1f, 0};
  cameraController->orbit.azimuthalAngle = 270;  // behind the player, who starts facing +Z
  cameraController->orbit.polarAngle = 58;
  cameraController->orbit.distance = 6.0f;
  Sun({50, 30, 0});
  shared::Localize* localize = TextLookup();
  SoundPlayer();

  auto* canvas = ui::Canvas("Canvas");
  auto& canvasTransform = canvas->GetTransform();
  auto* header = Header(canvasTransform, localize, true);

  auto* moveStick = Stick(canvasTransform, "VariableJoystick", {0, 0}, {60, 80}, 380, engine::JoystickType::Fixed, true);
  // Turning the camera: a drag on the right of the screen, above the action buttons.
  auto* cameraStick = Stick(canvasTransform, "CameraJoystick", {1, 0}, {-70, 560}, 300, engine::JoystickType::Floating,
                            false);
  player->GetComponent<CharacterMovement>()->_variableJoystick = moveStick;
  player->GetComponent<CharacterMovement>()->_mainCameraTransform = &camera->GetTransform();
  cameraController->_variableJoystick = cameraStick;

  // The punch under the right thumb; jump and talk (no action yet) beside it.
  auto* actionBar = ui::Element(canvasTransform, "CharacterActionView", {1, 0}, {-40, 70}, {460, 420});
  auto* actionView = actionBar->AddComponent<CharacterActionView>();
  actionView->AttackButton = ui::Button(actionBar->GetTransform(), "AttackButton", "Punch", {1, 0}, {0, 0},
                                        {260, 260}, ui::ButtonStyle::Round);
  actionView->JumpButton = ui::Button(actionBar->GetTransform(), "JumpButton", "Jump", {0, 0}, {0, 20},
                                      {160, 120}, ui::ButtonStyle::Secondary);
  actionView->TalkButton = ui::Button(actionBar->GetTransform(), "TalkButton", "Talk", {1, 1}, {-50, 0},
                                      {160, 120}, ui::ButtonStyle::Secondary);

  LoadingPresenter* loading = LoadingOverlay(canvasTransform, "Loading");

  auto* root = engine::GameObject::Create("GameScene");
  auto* gameScene = root->AddComponent<GameScene>();
  gameScene->_characterInitializer = player->GetComponent<CharacterInitializer>();
  gameScene->_playerCharacter = player;
  auto* gameScenePresenter = root->AddComponent<GameScenePresenter>();
  gameScenePresenter->_loadingPresenter = loading;
  auto* actions = root->AddComponent<CharacterActionPresenter>();
  actions->_view = actionView;
  actions->_characterAction = player->GetComponent<CharacterAction>();
  auto* headerPresenter = root->AddComponent<HeaderMenuPresenter>();
  headerPresenter->_headerMenuView = header;
  headerPresenter->_gameScenePresenter = gameScenePresenter;
  auto* tap = root->AddComponent<TapController>();
  tap->tapEffect = TapEffect::Build;
  tap->_camera = camera;
  auto* desktop = root->AddComponent<DesktopControls>();
  desktop->_characterAction = player->GetComponent<CharacterAction>();
  desktop->_gameScenePresenter = gameScenePresenter;

  inject::InstallScene(scene, {GameSceneInstaller(player, localize)});
}

}  // namespace larkmoor::scenes
