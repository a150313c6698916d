// The town's people: wanderers that draw targets near them, route followers that go round their
// points, people who talk, and the conversation window that needs one press per line.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Navigation/NavMeshSource.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Resources/Resources.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiBuilder.h"
#include "Larkmoor/InGame/NPC/NPCActorTalkOnly.h"
#include "Larkmoor/InGame/NPC/NPCRandomWalk.h"
#include "Larkmoor/InGame/NPC/NpcNavMeshMovement.h"
#include "Larkmoor/InGame/NPC/TalkController.h"
#include "Larkmoor/InGame/NPC/TalkNPCHUDPresenter.h"

namespace larkmoor::testing {
namespace {

using engine::Vector3;

// Passed to Step when a test drives a walker directly, so it advances that walker alone by a
// thirtieth of a second.
constexpr float Frame = 1.0f / 30.0f;

// Gives the tests a canvas for speech bubbles and a tagged player with a collider. The tests hand
// that collider to the trigger methods themselves, so nobody has to be moved into range.
class PeopleTest : public ::testing::Test {
 protected:
  PeopleTest() {
    // A fixed seed makes the random targets and routes the same on every run.
    engine::Random::InitState(17);
    // Registered before a test creates a wanderer, whose bubble is expected after its first frame.
    engine::Resources::Registry().RegisterPrefab(TalkNPCHUDPresenter::Path, TalkNPCHUDPresenter::Build);
    engine::UiBuilder::CreateCanvas("Canvas");
    _player = engine::GameObject::Create("Player");
    _player->SetTag("Player");
    _playerBody = _player->AddComponent<engine::BoxCollider>(Vector3{0.5f, 1.6f, 0.5f});
  }

  engine::Runtime _runtime;
  engine::GameObject* _player = nullptr;
  engine::Collider* _playerBody = nullptr;
};

TEST_F(PeopleTest, AWandererDrawsAgainUntilItsTargetIsOutOfReachAndHeightCounts) {
  // Standing still (speed 0) with targets drawn within 3 units: on the ground every target is
  // within sqrt(50) and is drawn again the next frame; 8 units up none ever is.
  struct Case {
    float height;
    bool drawsEveryFrame;
  };
  // Distances are compared squared, with 50 as the limit. Targets lie within 3 in x and z, so at
  // height 0 the square is at most 9 + 9 = 18 and at height 3 at most 27: both are too close. At
  // height 8 the height alone gives 64, so the first target is kept.
  for (const Case& c : {Case{0.0f, true}, Case{3.0f, true}, Case{8.0f, false}}) {
    auto* person = engine::GameObject::Create("Wanderer");
    person->GetTransform().SetPosition({4, c.height, -2});
    auto* walk = person->AddComponent<NPCRandomWalk>();
    walk->speed = 0.0f;
    walk->posrange = 3.0f;
    _runtime.Step();  // Start draws the first target, and the first frame walks
    // Start and the first frame may both have drawn, so later draws are counted from here and not
    // from zero.
    const int first = walk->Draws();
    ASSERT_GE(first, 1);
    EXPECT_EQ(walk->targetpos.y, 0.0f) << "targets lie at height 0";
    EXPECT_LE(std::abs(walk->targetpos.x - 4), 3.0f);
    EXPECT_LE(std::abs(walk->targetpos.z + 2), 3.0f);
    for (int frame = 0; frame < 10; ++frame) walk->Step(Frame);
    EXPECT_EQ(walk->Draws() - first, c.drawsEveryFrame ? 10 : 0) << "at height " << c.height;
    if (!c.drawsEveryFrame) {
      EXPECT_GE(walk->targetdistance, 64.0f);
    }
  }

  // A target 5 units off is too close: drawn again at once; one 10 off is kept and walked to.
  auto* person = engine::GameObject::Create("Walker");
  auto* walk = person->AddComponent<NPCRandomWalk>();
  _runtime.Step();
  const int drawn = walk->Draws();
  // About 5 * 5 = 25 is under 50, so one step draws again. The target set next is about 100 away
  // in the same measure and is kept, as long as the walk doesn't bring it within 50.
  walk->targetpos = {5, 0, 0};
  walk->Step(Frame);
  EXPECT_EQ(walk->Draws(), drawn + 1);
  walk->targetpos = {0, 0, 10};
  for (int frame = 0; frame < 30; ++frame) walk->Step(Frame);
  EXPECT_EQ(walk->Draws(), drawn + 1);
  EXPECT_GT(person->GetTransform().Position().z, 0.5f) << "turned towards it and walked";
}

TEST_F(PeopleTest, AWanderersBubbleShowsWhileThePlayerIsNear) {
  auto* person = engine::GameObject::Create("Wanderer");
  auto* walk = person->AddComponent<NPCRandomWalk>();
  walk->message = "いい天気ですね";
  _runtime.Step();
  TalkNPCHUDPresenter* bubble = walk->Bubble();
  ASSERT_NE(bubble, nullptr);
  EXPECT_EQ(bubble->GetGameObject().Name(), "NPCHUD");
  EXPECT_EQ(bubble->GetTransform().Parent()->GetGameObject().Name(), "Canvas");
  EXPECT_EQ(bubble->Target(), &person->GetTransform());
  EXPECT_EQ(bubble->_view->TalkText()->GetText(), "いい天気ですね");
  EXPECT_FALSE(bubble->GetGameObject().ActiveSelf());
  // Entering and leaving only switch the bubble on and off; the object itself was made in the
  // first frame and is kept.
  walk->OnTriggerEnter(*_playerBody);
  EXPECT_TRUE(bubble->GetGameObject().ActiveSelf());
  walk->OnTriggerExit(*_playerBody);
  EXPECT_FALSE(bubble->GetGameObject().ActiveSelf());
  // Anyone else passing by shows nothing.
  auto* other = engine::GameObject::Create("Other")->AddComponent<engine::BoxCollider>(Vector3{1, 1, 1});
  // This one has a collider too, but not the "Player" tag.
  walk->OnTriggerEnter(*other);
  EXPECT_FALSE(bubble->GetGameObject().ActiveSelf());

  engine::LogCapture log;
  // A null target is reported in the log and otherwise ignored, so the bubble keeps the person it
  // had.
  bubble->SetTarget(nullptr);
  EXPECT_TRUE(log.ContainsText("PlayMakerManager target for PlayerUI.SetTarget."));
  EXPECT_EQ(bubble->Target(), &person->GetTransform()) << "the bubble stays with its person";
}

TEST_F(PeopleTest, RoutesGoInOrderFromTheSecondPointOrAtRandomAlwaysAtHeightZero) {
  auto* person = engine::GameObject::Create("Follower");
  person->GetTransform().SetPosition({9, 0, 9});
  auto* route = person->AddComponent<DestinationController>();
  _runtime.Step();
  EXPECT_EQ(route->GetDestination(), Vector3(9, 0, 9)) << "where the body started";
  route->CreateDestination();
  EXPECT_EQ(route->GetDestination(), Vector3(9, 0, 9)) << "no points, no change";

  for (int i = 0; i < 3; ++i) {
    auto* point = engine::GameObject::Create("Point" + std::to_string(i));
    // The points are raised to 2 so that the height of 0 checked below must come from the
    // controller. The x of each point equals its index, which lets the tests read the chosen index
    // from the destination.
    point->GetTransform().SetPosition({static_cast<float>(i), 2.0f, 0});
    route->targets.emplace_back(&point->GetTransform());
  }
  std::vector<float> visited;
  for (int i = 0; i < 7; ++i) {
    route->CreateDestination();
    visited.push_back(route->GetDestination().x);
    EXPECT_EQ(route->GetDestination().y, 0.0f);
  }
  // The index is advanced before it is used, so the route starts at point 1 and comes to point 0
  // third.
  EXPECT_EQ(visited, (std::vector<float>{1, 2, 0, 1, 2, 0, 1}));

  // The last index used was 1, which no longer exists. The next one has to wrap to 0 instead of
  // reading past the end of the list.
  route->targets.resize(1);
  for (int i = 0; i < 3; ++i) {
    route->CreateDestination();
    EXPECT_EQ(route->GetDestination().x, 0.0f);
  }

  for (int i = 1; i < 3; ++i)
    route->targets.emplace_back(&engine::GameObject::Find("Point" + std::to_string(i))->GetTransform());
  route->route = DestinationController::Route::random;
  std::vector<int> seen(3, 0);
  for (int i = 0; i < 60; ++i) {
    route->CreateDestination();
    ++seen[static_cast<std::size_t>(route->GetDestination().x)];
  }
  // An even spread would be 20 visits each out of 60. The low bound only asks that no point is
  // left out or nearly so.
  for (int count : seen) EXPECT_GT(count, 5);
}

TEST(RouteFollower, WalksRoundItsPointsUnlessTheirHeightKeepsItOutOfReach) {
  // On a floor at height 0 the follower reaches each point and goes on. On a platform 2 units up
  // it leaves its start (its first destination is where it stood) for the next point, and there
  // it stays: it stands on the point yet is never within 1.5 of the point's height-0 destination.
  for (float floorTop : {0.0f, 2.0f}) {
    // A runtime of its own for each floor height, so the ground and points of the first pass are
    // not there in the second.
    engine::Runtime runtime;
    auto* ground = engine::GameObject::Create("Ground");
    ground->AddComponent<engine::NavMeshSource>();
    // The box is 1 high, so placing its centre half a unit lower puts the walkable top at
    // floorTop.
    ground->GetTransform().SetPosition({0, floorTop - 0.5f, 0});
    ground->AddComponent<engine::BoxCollider>(Vector3{30, 1, 30});
    auto* person = engine::GameObject::Create("Follower");
    person->GetTransform().SetPosition({-6, floorTop, 0});
    person->AddComponent<engine::NavMeshAgent>();
    auto* route = person->AddComponent<DestinationController>();
    person->AddComponent<NpcNavMeshMovement>();
    for (float x : {-6.0f, 6.0f}) {
      auto* point = engine::GameObject::Create("Point");
      point->GetTransform().SetPosition({x, floorTop, 0});
      route->targets.emplace_back(&point->GetTransform());
    }
    float furthest = -6.0f;
    // Counts changes of the route index seen between frames. On the platform the start position is
    // reached at once, which gives the one turn; the next destination is at height 0, 2 below the
    // follower, and 2 is more than 1.5.
    int turns = 0;
    int order = route->Order();
    // 360 frames, or 12 seconds: enough on the ground to cover the 12 units between the points and
    // come back.
    for (int frame = 0; frame < 30 * 12; ++frame) {
      runtime.Step();
      furthest = std::max(furthest, person->GetTransform().Position().x);
      if (route->Order() != order) ++turns;
      order = route->Order();
    }
    if (floorTop == 0.0f) {
      EXPECT_GT(furthest, 4.0f);
      EXPECT_GE(turns, 3) << "there and back, and there again";
    } else {
      EXPECT_EQ(turns, 1);
      EXPECT_GT(person->GetTransform().Position().x, 5.0f);
    }
  }
}

// Adds a conversation window and a talk button to the canvas that the base constructor has made.
// The panel starts hidden, and one frame is run so that the tests begin with components that have
// started.
class TalkTest : public PeopleTest {
 protected:
  TalkTest() {
    auto* canvas = engine::GameObject::Find("Canvas");
    _panel = engine::GameObject::Create("Talk", &canvas->GetTransform());
    auto* message = engine::GameObject::Create("Message", &_panel->GetTransform())->AddComponent<engine::Text>("", 40);
    _talk = _panel->AddComponent<TalkController>();
    _talk->message = message;
    _talk->panel = _panel;
    _panel->SetActive(false);
    _scripts = engine::GameObject::Create("TalkEvent")->AddComponent<TalkEventScripts>();
    _scripts->textController = _talk;
    _scripts->_talkButton =
        engine::UiBuilder::CreateButton(canvas->GetTransform(), "TalkButton", "Talk", {1, 0}, {0, 0}, {160, 120});
    _runtime.Step();
  }
  std::string Line() const { return _talk->message->GetText(); }

  engine::GameObject* _panel = nullptr;
  TalkController* _talk = nullptr;
  TalkEventScripts* _scripts = nullptr;
};

// StartText shows the first line itself, so of the three presses two bring the remaining lines and
// the last one closes the panel. The conversation still counts as running while its final line is
// on show.
TEST_F(TalkTest, AConversationOfThreeLinesNeedsThreePressesAfterItStarts) {
  _talk->Click();
  EXPECT_FALSE(_talk->IsTalking()) << "a press with no conversation does nothing";
  _talk->StartText({});
  EXPECT_FALSE(_panel->ActiveSelf()) << "no lines, no conversation";

  _talk->StartText({"おはよう", "今日は体育があるよ", "またね"});
  EXPECT_TRUE(_panel->ActiveSelf());
  EXPECT_EQ(Line(), "おはよう");
  _talk->Click();
  EXPECT_EQ(Line(), "今日は体育があるよ");
  _talk->Click();
  EXPECT_EQ(Line(), "またね");
  EXPECT_TRUE(_talk->IsTalking());
  _talk->Click();
  EXPECT_FALSE(_talk->IsTalking());
  EXPECT_FALSE(_panel->ActiveSelf());

  // Starting another while one runs begins the new one at its first line.
  _talk->StartText({"a", "b"});
  _talk->Click();
  _talk->StartText({"c", "d"});
  EXPECT_EQ(Line(), "c");
  // CurrentLine counts the lines shown so far, so it is 1 with "c" on screen. The first
  // conversation had got to its second line, and that position must not carry over.
  EXPECT_EQ(_talk->CurrentLine(), 1);
}

TEST_F(TalkTest, ATalkerOffersItsConversationWhileThePlayerIsNearAndShowsItsHeartWhenItStarts) {
  auto* person = engine::GameObject::Create("Talker");
  auto* heart = engine::GameObject::Create("Heart", &person->GetTransform());
  auto* window = engine::GameObject::Create("Window")->AddComponent<TalkTextWindow>();
  window->GetGameObject().SetActive(false);
  auto* talker = person->AddComponent<NPCActorTalkOnly>();
  talker->heart = heart;
  talker->_talkTextWindow = window;
  talker->talkEventScript = _scripts;
  talker->scenarios = {"こんにちは", "図書館は二階だよ"};
  _runtime.Step();
  EXPECT_FALSE(heart->ActiveSelf()) << "hidden at the start";
  EXPECT_FALSE(_scripts->_talkButton->GetGameObject().ActiveSelf()) << "nothing to say yet";
  // The button's handler is called although nothing is armed, and it must not open an empty
  // conversation.
  _scripts->AButton();
  EXPECT_FALSE(_talk->IsTalking());

  // Entering arms the talk event with this talker's lines and shows both the window and the
  // button. The heart waits until the conversation is started.
  talker->OnTriggerEnter(*_playerBody);
  EXPECT_TRUE(talker->IsPlayerInside());
  EXPECT_TRUE(window->GetGameObject().ActiveSelf());
  EXPECT_TRUE(_scripts->_talkButton->GetGameObject().ActiveSelf());
  _scripts->AButton();
  EXPECT_EQ(Line(), "こんにちは");
  EXPECT_TRUE(heart->ActiveSelf());
  EXPECT_FALSE(_scripts->IsArmed()) << "one press starts it once";
  // The first press shows the second line, the next one closes the conversation.
  _talk->Click();
  _talk->Click();
  // Offering the talk again is checked after a frame, not straight after the closing press.
  _runtime.Step();
  EXPECT_TRUE(_scripts->IsArmed()) << "closed, and the player is still there: offered again";

  talker->OnTriggerExit(*_playerBody);
  EXPECT_FALSE(heart->ActiveSelf());
  EXPECT_FALSE(window->GetGameObject().ActiveSelf());
  EXPECT_FALSE(_scripts->IsArmed());
  EXPECT_FALSE(_scripts->_talkButton->GetGameObject().ActiveSelf());
  // Leaving hides the heart whoever showed it.
  talker->OnTriggerEnter(*_playerBody);
  // Shown by hand, without a conversation in this visit, so leaving must hide the heart no matter
  // whether a talk took place.
  heart->SetActive(true);
  talker->OnTriggerExit(*_playerBody);
  EXPECT_FALSE(heart->ActiveSelf());
}

}  // namespace
}  // namespace larkmoor::testing
