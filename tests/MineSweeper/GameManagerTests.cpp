/*
 * Checks how the game manager passes events to listeners and how manager and settings live across
 * scene loads. Listeners subscribe per event type, and a post calls them in subscription order.
 * The tests read the result from a shared text log or from the manager's flags and entry counts.
 * Destroyed listeners are skipped at once, but their entries stay until a prune, which a scene
 * load also brings about.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneManager.h"
#include "MineSweeper/MineSweeperGameManager.h"
#include "MineSweeper/MineSweeperGameSettings.h"

namespace minesweeper {
namespace {

using Log = std::vector<std::string>;

// Writes "<name>:<event>:<bool param or ->" for each event it hears.
class LoggingListener final : public engine::Component, public IGameEventListener {
 public:
  // The log is held by reference, so it must outlive the component.
  LoggingListener(Log& log, std::string name) : _log(log), _name(std::move(name)) {}
  void OnEvent(EVENT_TYPE eventType, engine::Component* sender, const std::any& param) override {
    lastSender = sender;
    // An empty param is written as "-". A param holding anything but a bool would make any_cast
    // throw, so these tests post only bools or nothing.
    const std::string value = param.has_value() ? (std::any_cast<bool>(param) ? "true" : "false") : "-";
    _log.push_back(_name + ":" + std::to_string(static_cast<int>(eventType)) + ":" + value);
    // Runs after the entry is written, so whatever the callback changes in the manager comes after
    // this listener's own line in the log.
    if (onEvent) onEvent();
  }
  engine::Component* lastSender = nullptr;
  std::function<void()> onEvent;

 private:
  Log& _log;
  std::string _name;
};

// Registers itself for RESUME when it starts, as a screen of a scene would.
class SceneListener final : public engine::Component, public IGameEventListener {
 public:
  void Start() override { MineSweeperGameManager::Instance()->AddListener(EVENT_TYPE::RESUME, this); }
  void OnEvent(EVENT_TYPE, engine::Component*, const std::any&) override { ++heard; }
  int heard = 0;
};

struct HubFixture : ::testing::Test {
  Log log;  // outlives the runtime
  engine::Runtime runtime;
  // Members are built in declaration order, so the runtime already exists when Instance() is
  // called here.
  MineSweeperGameManager& manager = *MineSweeperGameManager::Instance();

  LoggingListener* Make(const std::string& name) {
    return engine::GameObject::Create(name)->AddComponent<LoggingListener>(log, name);
  }
};

TEST_F(HubFixture, StartsWithSoundOnAndEverythingElseOff) {
  EXPECT_TRUE(manager.IsSoundOn());
  EXPECT_FALSE(manager.IsFlagMode());
  EXPECT_FALSE(manager.IsPause());
  EXPECT_FALSE(manager.IsGameOver());
  // The manager listens to its own GAMEOVER event, so the post alone sets the flag, with no
  // separate setter.
  manager.PostNotification(EVENT_TYPE::GAMEOVER, nullptr, true);
  EXPECT_TRUE(manager.IsGameOver());
}

TEST_F(HubFixture, PostsToListenersOfThatEventInTheOrderAdded) {
  LoggingListener* a = Make("a");
  LoggingListener* b = Make("b");
  LoggingListener* c = Make("c");
  manager.AddListener(EVENT_TYPE::PAUSE, b);
  manager.AddListener(EVENT_TYPE::PAUSE, a);
  manager.AddListener(EVENT_TYPE::RESUME, c);
  manager.AddListener(EVENT_TYPE::PAUSE, c);
  manager.PostNotification(EVENT_TYPE::PAUSE, a, false);
  // The order is that of the AddListener calls (b, a, c), not of creation. The middle number is
  // the enum value, 0 for PAUSE and 1 for RESUME.
  EXPECT_EQ(log, (Log{"b:0:false", "a:0:false", "c:0:false"}));
  EXPECT_EQ(b->lastSender, a);
  log.clear();
  manager.PostNotification(EVENT_TYPE::EXPLODE, nullptr);  // nobody listens
  manager.PostNotification(EVENT_TYPE::RESUME, nullptr);
  EXPECT_EQ(log, (Log{"c:1:-"}));
}

TEST_F(HubFixture, SkipsListenersThatNoLongerExistUntilTheyArePruned) {
  manager.AddListener(EVENT_TYPE::PAUSE, Make("a"));
  LoggingListener* b = Make("b");
  manager.AddListener(EVENT_TYPE::PAUSE, b);
  manager.AddListener(EVENT_TYPE::PAUSE, Make("c"));
  // The step lets the destroy take effect before the post, leaving a stale entry between two live
  // ones.
  engine::Object::Destroy(&b->GetGameObject());
  runtime.Step();
  manager.PostNotification(EVENT_TYPE::PAUSE, nullptr);
  EXPECT_EQ(log, (Log{"a:0:-", "c:0:-"}));
  // The post skipped b without erasing it, so three entries remain until RemoveRedundancies drops
  // the dead one.
  EXPECT_EQ(manager.ListenerEntryCount(EVENT_TYPE::PAUSE), 3u);
  manager.RemoveRedundancies();
  EXPECT_EQ(manager.ListenerEntryCount(EVENT_TYPE::PAUSE), 2u);
}

TEST_F(HubFixture, ListenersAddedDuringAPostWaitAndRemovingTheEventMidPostIsSafe) {
  LoggingListener* a = Make("a");
  LoggingListener* late = Make("late");
  LoggingListener* b = Make("b");
  // Both callbacks change the PAUSE list while it is being posted. First a adds a listener, then b
  // drops the whole event, so the post must not depend on the live list staying unchanged.
  a->onEvent = [&] { manager.AddListener(EVENT_TYPE::PAUSE, late); };
  b->onEvent = [&] { manager.RemoveEvent(EVENT_TYPE::PAUSE); };
  manager.AddListener(EVENT_TYPE::PAUSE, a);
  manager.AddListener(EVENT_TYPE::PAUSE, b);
  manager.PostNotification(EVENT_TYPE::PAUSE, nullptr);
  EXPECT_EQ(log, (Log{"a:0:-", "b:0:-"}));
  EXPECT_FALSE(manager.HasEvent(EVENT_TYPE::PAUSE));
  log.clear();
  // The removal also took the entry for "late", which was added earlier in the same post, so
  // nothing is logged.
  manager.PostNotification(EVENT_TYPE::PAUSE, nullptr);
  EXPECT_TRUE(log.empty());
}

TEST_F(HubFixture, ASceneLoadPrunesTheListenersOfTheLeftSceneButKeepsTheManager) {
  runtime.Scenes().Register(
      "Test/Game", [](engine::Scene&) { engine::GameObject::Create("Screen")->AddComponent<SceneListener>(); });
  runtime.Scenes().Register("Test/Top", [](engine::Scene&) { engine::GameObject::Create("Empty"); });
  engine::SceneManager::LoadScene("Test/Game");
  runtime.Step();
  ASSERT_EQ(manager.ListenerEntryCount(EVENT_TYPE::RESUME), 1u);
  // A Ref turns false once its object is destroyed, so it can tell a surviving manager from a
  // replaced one.
  const engine::Ref<MineSweeperGameManager> kept = &manager;

  engine::SceneManager::LoadScene("Test/Top");
  runtime.Step();
  EXPECT_TRUE(kept);
  EXPECT_EQ(MineSweeperGameManager::Instance(), kept.Get());
  // No test line calls RemoveRedundancies here; the load itself cleared the dead entry, and an
  // event with no entries left no longer counts as present.
  EXPECT_FALSE(manager.HasEvent(EVENT_TYPE::RESUME));
  // The manager's own GAMEOVER listener survives every prune.
  EXPECT_EQ(manager.ListenerEntryCount(EVENT_TYPE::GAMEOVER), 1u);
  // The param is false and the game still ends: the event decides, not its value.
  manager.PostNotification(EVENT_TYPE::GAMEOVER, nullptr, false);
  EXPECT_TRUE(manager.IsGameOver());
}

TEST_F(HubFixture, ALaterManagerCopyRemovesItself) {
  engine::Ref<engine::GameObject> copy = engine::GameObject::Create("Copy");
  copy->AddComponent<MineSweeperGameManager>();
  runtime.Step();
  // The copy takes its whole game object with it, and the count below shows it leaves no second
  // GAMEOVER listener behind.
  EXPECT_FALSE(copy);
  EXPECT_EQ(MineSweeperGameManager::Instance(), &manager);
  EXPECT_EQ(manager.ListenerEntryCount(EVENT_TYPE::GAMEOVER), 1u);
}

TEST(GameSettings, TheLevelStartsAtTenAndOutlivesTheScene) {
  engine::Runtime runtime;
  runtime.Scenes().Register("Test/Other", [](engine::Scene&) {});
  EXPECT_EQ(MineSweeperGameSettings::Instance()->Level(), 10);
  MineSweeperGameSettings::Instance()->SetLevel(3);
  engine::SceneManager::LoadScene("Test/Other");
  runtime.Step();
  EXPECT_EQ(MineSweeperGameSettings::Instance()->Level(), 3);
  // Levels run from 1 to 10, so 0 and 11 are the nearest bad values on each side. A rejected call
  // must leave the stored 3 as it was.
  for (int level : {0, 11, -5}) {
    EXPECT_THROW(MineSweeperGameSettings::Instance()->SetLevel(level), std::out_of_range);
  }
  EXPECT_EQ(MineSweeperGameSettings::Instance()->Level(), 3);
}

}  // namespace
}  // namespace minesweeper
