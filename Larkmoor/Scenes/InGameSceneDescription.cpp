// The town: the school and its streets, the player's body with its camera, the stick and the
// action bar, the header, the mini-games' gates and the boss gate, quest spots, warps, the
// missions list, the game log, the people and their conversations, and the loading display.
#include "Engine/Core/Scene.h"
#include "Engine/Input/VariableJoystick.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Light.h"
#include "Larkmoor/Art/Town.h"
#include "Larkmoor/Common/GameLog/GameLogPresenter.h"
#include "Larkmoor/Common/Loading/LoadingPresenter.h"
#include "Larkmoor/Common/Message/MessagePresenter.h"
#include "Larkmoor/Common/Ui/UiFactory.h"
#include "Larkmoor/InGame/Character/CameraController.h"
#include "Larkmoor/InGame/Character/CharacterAction.h"
#include "Larkmoor/InGame/Character/CharacterActionPresenter.h"
#include "Larkmoor/InGame/Character/CharacterInitializer.h"
#include "Larkmoor/InGame/Character/CharacterMovement.h"
#include "Larkmoor/InGame/Character/DesktopControls.h"
#include "Larkmoor/InGame/Character/TapController.h"
#include "Larkmoor/InGame/NPC/TalkController.h"
#include "Larkmoor/InGame/NPC/TownPeople.h"
#include "Larkmoor/InGame/Scene/GameScene.h"
#include "Larkmoor/InGame/Scene/GameSceneInstaller.h"
#include "Larkmoor/InGame/Scene/GameScenePresenter.h"
#include "Larkmoor/InGame/Warp/WarpPresenter.h"
#include "Larkmoor/Scenes/BossGate.h"
#include "Larkmoor/Scenes/MissionList.h"
#include "Larkmoor/Scenes/RewardDialogs.h"
#include "Larkmoor/Scenes/SceneDescriptions.h"
#include "Larkmoor/Scenes/ScenePieces.h"
#include "Larkmoor/Scenes/TownLife.h"
#include "Larkmoor/Title/HeaderMenuPresenter.h"
#include "Larkmoor/Title/MissionPresenter.h"
#include "Packages/Injection/SceneContext.h"
#include "Shared/Localize.h"

namespace larkmoor::scenes {

using engine::UiTheme;
using engine::Vector2;
using engine::Vector3;

// Builds in the order the wiring needs: the town and the player first, then the canvas with its
// windows, then the "GameScene" root, whose components receive plain pointers to what was made
// before them. A piece that takes another as an argument has to stay below it, and the installer
// comes last because it is handed the finished player and game log.
void BuildInGame(engine::Scene& scene) {
  engine::GameObject* town = BuildTown(nullptr);
  // The spot is looked up by name in the town's tree. Without it the player starts at (0, 0, -20),
  // so the scene can still be built.
  engine::Transform* startSpot = town->GetTransform().FindDeep("PlayerStart");
  Vector3 start = startSpot ? startSpot->Position() : Vector3(0, 0, -20);
  engine::GameObject* player = PlayerBody(start);

  // The camera begins 3 up and 3 back along Z from the start: for the fallback (0, 0, -20) that is
  // (0, 3, -23).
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

  // The first pair is the anchor: {0, 0} is the lower left corner for walking, {1, 0} the lower
  // right for the camera, so one thumb can work each.
  auto* moveStick =
      Stick(canvasTransform, "VariableJoystick", {0, 0}, {60, 80}, 380, engine::JoystickType::Fixed, true);
  // Turning the camera: a drag on the right of the screen, above the action buttons.
  auto* cameraStick =
      Stick(canvasTransform, "CameraJoystick", {1, 0}, {-70, 560}, 300, engine::JoystickType::Floating, false);
  // The movement component needs the camera's transform as well as the stick, while the camera
  // targets the player. This is why the two are joined here, after both exist.
  player->GetComponent<CharacterMovement>()->_variableJoystick = moveStick;
  player->GetComponent<CharacterMovement>()->_mainCameraTransform = &camera->GetTransform();
  cameraController->_variableJoystick = cameraStick;

  CharacterActionView* actionView = ActionBar(canvasTransform);

  GameLogPresenter* gameLog = GameLogWindow(canvasTransform, localize)->GetComponent<GameLogPresenter>();
  MessagePresenter* messages = FloatingMessages(canvasTransform);
  // The conversations take the talk button of the action bar, so the bar has to be built before
  // them.
  TalkEventScripts* talk = Conversations(canvasTransform, actionView->TalkButton.Get());
  MissionPresenter* missions = MissionList(canvasTransform, localize);
  WarpPresenter* warps = Warps(town->GetTransform(), canvasTransform, *player);
  LoadingPresenter* loading = LoadingOverlay(canvasTransform, "Loading");

  auto* root = engine::GameObject::Create("GameScene");
  auto* gameScene = root->AddComponent<GameScene>();
  gameScene->_characterInitializer = player->GetComponent<CharacterInitializer>();
  gameScene->_playerCharacter = player;
  // Made ahead of the gates, the header and the desktop controls, since they are all given this
  // one presenter.
  auto* gameScenePresenter = root->AddComponent<GameScenePresenter>();
  gameScenePresenter->_loadingPresenter = loading;
  auto* actions = root->AddComponent<CharacterActionPresenter>();
  actions->_view = actionView;
  actions->_characterAction = player->GetComponent<CharacterAction>();
  // The returned arch is not needed here. A town without one gives nullptr, and building simply
  // goes on.
  BossGate(town->GetTransform(), canvasTransform, *gameScenePresenter);
  MiniGameGates(town->GetTransform(), canvasTransform, *gameScenePresenter, *player, *loading, localize);
  QuestSpots(town->GetTransform(), messages);
  // A root of their own: people are not part of what the navigation mesh is made from.
  BuildTownPeople({nullptr, &canvasTransform, talk, localize});
  // The header's view was made early, but its presenter waits until the missions and warps it
  // refers to exist.
  auto* headerPresenter = root->AddComponent<HeaderMenuPresenter>();
  headerPresenter->_headerMenuView = header;
  headerPresenter->_gameScenePresenter = gameScenePresenter;
  headerPresenter->_missionPresenter = missions;
  headerPresenter->_warpPresenter = warps;
  auto* tap = root->AddComponent<TapController>();
  // The builder function itself is stored, not called: no effect object is made at this point.
  tap->tapEffect = TapEffect::Build;
  tap->_camera = camera;
  auto* desktop = root->AddComponent<DesktopControls>();
  desktop->_characterAction = player->GetComponent<CharacterAction>();
  desktop->_gameScenePresenter = gameScenePresenter;

  TownRewards(localize);

  // The third argument, the game log's object, is particular to the town. The other world calls
  // the same installer without it.
  inject::InstallScene(scene, {GameSceneInstaller(player, localize, &gameLog->GetGameObject())});
}

}  // namespace larkmoor::scenes
