// The living town played headless through the same driver as the automation scripts: the
// mini-games' gates there and back, a quest cleared once, the warp panel to every place, a
// conversation, and the camera that never ends inside a building on a run round the school.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "App/MiniGamePlaceholders.h"
#include "Engine/Automation/SceneDriver.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Platform/PlatformSettings.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Text.h"
#include "Gomoku/Scenes/GomokuScenes.h"
#include "Larkmoor/Common/GameData.h"
#include "Larkmoor/InGame/Character/CameraController.h"
#include "Larkmoor/InGame/NPC/NPCEventComponent.h"
#include "Larkmoor/InGame/NPC/TalkController.h"
#include "Larkmoor/Scenes/LarkmoorScenes.h"
#include "Larkmoor/Share/SaveDataManager.h"
#include "MineSweeper/Scenes/MineSweeperScenes.h"
#include "Reversi/Scenes/ReversiScenes.h"
#include "Sudoku/Scenes/SudokuScenes.h"
#include "tests/Support/KeySteering.h"
#include "tests/Support/TempFolder.h"

namespace larkmoor {
namespace {

using engine::Vector3;

// Plays the town without a window: scenes are loaded by path, the player is walked or steered to a
// spot, buttons are clicked by name, and the outcome is read from the scene objects and the save
// data. SetUp points the data folder at a temporary one, registers the town and the mini-games'
// scenes, and only then creates the first save. Most checks come after a few stepped frames,
// because triggers, windows and scene changes need frames to take effect. The helpers below share
// the one runtime and driver, and keys holds the movement keys down until it is told otherwise.
struct TownLife : ::testing::Test {
  testsupport::TempFolder folder;
  engine::Runtime runtime;
  engine::SceneDriver driver{runtime};
  // WASD drive the movement stick.
  testsupport::KeySteering keys;

  void SetUp() override {
    runtime.GetService<engine::PlatformSettings>().dataFolder = folder.Path();
    RegisterLarkmoor(runtime);
    // The game's scenes as the program has them: the mini-games, then the stand-ins.
    sudoku::RegisterSudokuScenes(runtime);
    minesweeper::RegisterMineSweeperScenes(runtime);
    gomoku::RegisterGomokuScenes(runtime);
    reversi::RegisterReversiScenes(runtime);
    app::RegisterMiniGamePlaceholders(runtime);
    // Comes after the data folder is set, so each test starts from a fresh save in its own folder.
    SaveDataManager::Instance()->CreateInitialData();
  }

  // Can be called again from any scene. The town is then built anew and only what was saved
  // carries over, so pointers into the old town must not be kept.
  void EnterTown() {
    runtime.LoadScene(InGameScenePath);
    driver.StepFrames(3);
  }
  // Steps at most 600 frames, so a scene that never arrives fails the test instead of hanging it.
  // The three frames at the end let the new scene's objects start before anything is clicked.
  void StepUntilScene(const std::string& path) {
    for (int i = 0; i < 600 && runtime.ActiveScene().Path() != path; ++i) driver.StepFrames(1);
    ASSERT_EQ(runtime.ActiveScene().Path(), path);
    driver.StepFrames(3);
  }
  Vector3 Player() { return driver.Find("Player").GetTransform().Position(); }
  int Money() { return SaveDataManager::Instance()->GetMoney(); }
  // Takes the first Text on the object or below it, so a button can be named without knowing its
  // label. An object with no Text gives an empty string.
  std::string TextIn(const std::string& path) {
    auto* text = driver.Find(path).GetComponentInChildren<engine::Text>();
    return text ? text->GetText() : "";
  }
  /// Whether the child `part` of the object named `name` is in sight.
  bool Shows(const std::string& name, const std::string& part) {
    engine::Transform* found = driver.Find(name).GetTransform().FindDeep(part);
    // A part that is missing counts as not shown, and so does one that is active itself but sits
    // under a hidden parent.
    return found && found->GetGameObject().ActiveInHierarchy();
  }
  /// Walks away from the spot until the player is off it.
  void StepOff(const std::string& spot) {
    auto* event = driver.Find(spot).GetComponent<NPCEventComponent>();
    const Vector3 centre = driver.Find(spot).GetTransform().Position();
    // Gives up after 90 frames, so a player who is stuck reaches the check below instead of
    // looping for ever.
    for (int i = 0; i < 90 && event->IsPlayerInside(); ++i) {
      // The vector from the centre to the player points outwards. It is worked out again each
      // frame, so the way out stays right as the player slides along things.
      keys.Steer(Player() - centre);
      driver.StepFrames(1);
    }
    // The keys are still held for these ten frames, which takes the player well clear of the edge,
    // so that the next walk to the spot is a real entry.
    driver.StepFrames(10);
    // Without this the keys would stay down and the player would go on walking through the steps
    // that follow.
    keys.Hold(0, 0);
    ASSERT_FALSE(event->IsPlayerInside()) << spot;
  }
  std::vector<std::string> LogLines() {
    std::vector<std::string> lines;
    for (engine::Transform* entry : driver.Find("Canvas/GameLog/List").GetTransform().FindDeep("Content")->Children()) {
      // Other children of the list's content are passed over, so only real entries are counted.
      if (entry->Name() == "log")
        lines.push_back(entry->GetGameObject().GetComponentInChildren<engine::Text>()->GetText());
    }
    return lines;
  }
};

TEST_F(TownLife, EveryGateLeadsToItsGameAndTheReturnPutsThePlayerWhereYesWasPressed) {
  struct Visit {
    const char* gate;
    const char* scene;
  };
  const Visit visits[] = {{"ReversiGate", "Reversi/Scenes/ReversiTitle"},
                          {"GomokuGate", "Gomoku/Scenes/Title"},
                          {"MineSweeperGate", "MineSweeper/Scenes/Top"},
                          {"SudokuGate", "Sudoku/Scenes/Main"}};
  EnterTown();
  for (const Visit& visit : visits) {
    // Each gate's window is named after it, so ReversiGate opens ReversiGateDialog.
    const std::string dialog = std::string(visit.gate) + "Dialog";
    EXPECT_FALSE(driver.Exists(dialog)) << visit.gate;
    driver.WalkTo(visit.gate);
    driver.StepFrames(2);
    ASSERT_TRUE(driver.Exists(dialog)) << visit.gate;
    // No closes the window and stays in the town.
    driver.Click("Canvas/" + dialog + "/NoButton");
    EXPECT_FALSE(driver.Exists(dialog)) << visit.gate;
    // The window opens on coming onto the pad, not on standing there, so after No the player has
    // to leave before the gate can ask again.
    StepOff(visit.gate);
    driver.WalkTo(visit.gate);
    driver.StepFrames(2);
    // Read just before Yes, because the town and this player are gone once the mini-game's scene
    // loads.
    const Vector3 pressed = Player();
    driver.Click("Canvas/" + dialog + "/YesButton");
    // Checked before any frame is stepped by the test: the state changes with the press and not
    // with the arrival of the scene.
    EXPECT_EQ(GameData::Instance()->GameState(), GameSceneState::MiniGame) << visit.gate;
    StepUntilScene(visit.scene);
    driver.Click("ReturnSchoolButton");
    StepUntilScene(InGameScenePath);
    EXPECT_EQ(GameData::Instance()->GameState(), GameSceneState::School) << visit.gate;
    EXPECT_NEAR(glm::length(Player() - pressed), 0.0f, 0.05f) << visit.gate;
    // Back on the pad: the window stays shut until the player comes onto it again.
    EXPECT_FALSE(driver.Exists(dialog)) << visit.gate;
  }
}

TEST_F(TownLife, AQuestPaysOnceWithOneLogLineAndTheMissionsListsOfTownAndTitleShowItCleared) {
  EnterTown();
  const int before = Money();
  EXPECT_TRUE(LogLines().empty());
  driver.WalkTo("Quest1");
  driver.StepFrames(2);
  // The reward is measured rather than written down, so the test holds whatever the quest pays, as
  // long as it is more than nothing.
  const int reward = Money() - before;
  EXPECT_GT(reward, 0);
  ASSERT_EQ(LogLines().size(), 1u);
  EXPECT_EQ(LogLines()[0], "Mission:1:Walk through the school gateをクリアしました") << "the quest's name as it reads";
  EXPECT_NE(TextIn("Message").find("+" + std::to_string(reward)), std::string::npos) << "the floating message";
  EXPECT_TRUE(Shows("Quest1", "ClearedMarker"));
  EXPECT_FALSE(Shows("Quest1", "OpenMarker"));

  // Off the spot and on again, and again after leaving the town: nothing more.
  driver.Stick(0.0f, -1.0f, 1.5);
  driver.WalkTo("Quest1");
  driver.StepFrames(2);
  EXPECT_EQ(LogLines().size(), 1u);
  // Going out to the title and back builds a new town, so the cleared state seen afterwards can
  // only come from what was kept outside the scene.
  runtime.LoadScene(TitleScenePath);
  driver.StepFrames(3);
  EnterTown();
  driver.WalkTo("Quest1");
  driver.StepFrames(2);
  EXPECT_EQ(Money(), before + reward);
  EXPECT_TRUE(LogLines().empty()) << "a town entered again starts a new log";
  EXPECT_TRUE(Shows("Quest1", "ClearedMarker"));

  driver.Click("QuestButton");
  driver.StepFrames(2);
  EXPECT_EQ(TextIn("PurchaseButton_1"), "クリア");
  // The second quest was never visited, so its row shows that only the cleared one is marked.
  EXPECT_NE(TextIn("PurchaseButton_2"), "クリア");
  driver.Click("Canvas/Mission/Panel/BackButton");
  EXPECT_FALSE(driver.Exists("Mission"));

  // The title's job button opens the same list.
  runtime.LoadScene(TitleScenePath);
  driver.StepFrames(3);
  driver.Click("JobButton");
  driver.StepFrames(2);
  EXPECT_EQ(TextIn("PurchaseButton_1"), "クリア");
  EXPECT_NE(TextIn("PurchaseButton_2"), "クリア");
  driver.Click("Canvas/Mission/Panel/BackButton");
  EXPECT_FALSE(driver.Exists("Mission"));
}

TEST_F(TownLife, TheWarpPanelTakesThePlayerToEveryPlace) {
  EnterTown();
  std::vector<engine::Transform*> places = driver.Find("WarpPoints").GetTransform().Children();
  // Keeps the loop below from passing on an empty or cut-down list.
  ASSERT_GE(places.size(), 12u);
  for (engine::Transform* place : places) {
    // Drops the first letter of the place's name to get the number its button carries: a place
    // called X7 gives 7 and the button Warp_7.
    const std::string id = place->Name().substr(1);
    driver.Click("WarpButton");
    driver.StepFrames(1);
    ASSERT_TRUE(driver.Exists("Warp_" + id)) << place->Name();
    driver.Click("Warp_" + id);
    driver.StepFrames(2);
    EXPECT_FALSE(driver.Exists("Warp")) << "the panel closes";
    const Vector3 offset = Player() - place->Position();
    // Only the distance along the ground counts, so a marker placed above or below the player's
    // own height does no harm.
    EXPECT_LT(glm::length(Vector3(offset.x, 0, offset.z)), 0.3f) << place->Name();
  }
}

TEST_F(TownLife, AConversationOfThreeLinesNeedsThreeClicksAfterItStarts) {
  EnterTown();
  EXPECT_FALSE(driver.Exists("TalkButton"));
  driver.WalkTo("Akari");
  driver.StepFrames(2);
  ASSERT_TRUE(driver.Exists("TalkButton")) << "near a talker the talk button shows";
  EXPECT_TRUE(driver.Exists("TalkTextWindow_Akari"));
  driver.Click("TalkButton");
  auto* talk = runtime.FindObjectOfType<TalkController>();
  std::vector<std::string> shown;
  // The click on the talk button is not counted. Each round reads the line on show before clicking
  // on, so the third click is the one that has to close the window.
  for (int click = 0; click < 3; ++click) {
    ASSERT_TRUE(driver.Exists("TalkWindow")) << "after " << click << " clicks";
    shown.push_back(TextIn("Canvas/TalkWindow/Message"));
    EXPECT_EQ(TextIn("Canvas/TalkWindow/Speaker"), "Akari") << "who speaks";
    driver.Click("Canvas/TalkWindow/NextButton");
  }
  EXPECT_FALSE(driver.Exists("TalkWindow"));
  EXPECT_FALSE(talk->IsTalking());
  ASSERT_EQ(shown.size(), 3u);
  // Neighbouring lines must differ, which proves that a click really moved the talk on.
  EXPECT_NE(shown[0], shown[1]);
  EXPECT_NE(shown[1], shown[2]);
  EXPECT_TRUE(Shows("Akari", "Heart")) << "the heart shows once they have talked";
  // Still standing there, the player may talk again.
  driver.StepFrames(2);
  EXPECT_TRUE(driver.Exists("TalkButton"));
}

/// Whether `point` lies inside a solid box of the town (people and the player aside).
bool InsideABox(engine::PhysicsWorld& physics, const Vector3& point, std::string& which) {
  for (engine::Collider* collider : physics.Colliders()) {
    // Triggers are not solid, so the camera may be within one.
    if (collider->IsTrigger()) continue;
    const engine::ShapeDesc shape = collider->WorldShape();
    if (shape.type != engine::ShapeType::Box) continue;
    Vector3 position;
    engine::Quaternion rotation;
    collider->WorldPose(position, rotation);
    // Turns the offset into the box's own axes, so a rotated box is tested correctly. Take a box
    // at (10, 0, 0) with half sizes (1, 1, 5), turned a quarter round y: the point (14, 0, 0) is 4
    // off along the box's long side, and 4 < 5 puts it inside.
    const Vector3 local = glm::inverse(rotation) * (point - position);
    // All three axes must be within the half sizes, and strictly, so a point exactly on a face
    // counts as outside.
    if (std::abs(local.x) < shape.halfExtents.x && std::abs(local.y) < shape.halfExtents.y &&
        std::abs(local.z) < shape.halfExtents.z) {
      // Written only on a hit, so after many calls the caller still has the name of the last box
      // the camera was in.
      which = collider->GetGameObject().Name();
      return true;
    }
  }
  return false;
}

TEST_F(TownLife, TheCameraNeverEndsInsideABuildingOnARunRoundTheSchool) {
  EnterTown();
  auto& physics = runtime.GetService<engine::PhysicsWorld>();
  auto* camera = runtime.FindObjectOfType<CameraController>();
  // Round the school building close along its walls, the camera turning all the while so it
  // looks from every side.
  const Vector3 corners[] = {{-12, 0, 13}, {12, 0, 13}, {12, 0, 29}, {-12, 0, 29}};
  int frames = 0, insideFrames = 0;
  std::string which;
  for (int lap = 0; lap < 2; ++lap) {
    for (const Vector3& corner : corners) {
      // Each leg gets at most 360 frames. A player held up by a wall then goes on to the next
      // corner, so the run always ends.
      for (int i = 0; i < 30 * 12; ++i) {
        const Vector3 to = corner - Player();
        // Within one unit on the ground is near enough. Height is ignored, as the corners are all
        // given at y 0.
        if (glm::length(Vector3(to.x, 0, to.z)) < 1.0f) break;
        keys.Steer(to);
        // At 1.5 degrees a frame the camera goes once round in 240 frames. The remainder keeps the
        // angle below 360: 359 + 1.5 becomes 0.5.
        camera->orbit.azimuthalAngle = std::fmod(camera->orbit.azimuthalAngle + 1.5f, 360.0f);
        driver.StepFrames(1);
        ++frames;
        // Looked at after the step, so it is the camera's final place for that frame that counts.
        if (InsideABox(physics, engine::Camera::Main()->GetTransform().Position(), which)) ++insideFrames;
      }
    }
  }
  keys.Hold(0, 0);
  // A run that ended at once would have no frames inside either, so the count of frames has to be
  // checked first.
  EXPECT_GT(frames, 300) << "the run took place";
  EXPECT_EQ(insideFrames, 0) << "the last inside " << which;
}

}  // namespace
}  // namespace larkmoor
