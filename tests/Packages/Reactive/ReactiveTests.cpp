/*
 * Follows values from a source to its subscribers, the sources being a ReactiveProperty, a
 * Subject, the shared MessageBroker and engine events wrapped by FromEvent. Subscribe returns a
 * handle that ends the subscription through Dispose, or together with a component after AddTo. The
 * later tests are about lifetimes: the event, the component and the handle may go in different
 * orders, and no order may touch freed memory.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/UI/Button.h"
#include "Packages/Reactive/MessageBroker.h"
#include "Packages/Reactive/ReactiveProperty.h"

namespace reactive {
namespace {

TEST(ReactiveProperty, HandsItsValueToEachNewSubscriberAndOnlyRealChanges) {
  ReactiveProperty<std::string> name("Aoi");
  std::vector<std::string> seen;
  // The handle is discarded and "Ren" still arrives, so letting go of a handle does not end its
  // subscription.
  name.Subscribe([&](const std::string& v) { seen.push_back(v); });
  name.SetValue("Aoi");
  name.SetValue("Ren");
  std::vector<std::string> late;
  name.Subscribe([&](const std::string& v) { late.push_back(v); });
  EXPECT_EQ(seen, (std::vector<std::string>{"Aoi", "Ren"}));
  EXPECT_EQ(late, (std::vector<std::string>{"Ren"}));
}

TEST(Subject, DisposedSubscriptionHearsNothingMore) {
  Subject<int> subject;
  std::vector<int> seen;
  // Only 2 gets through: 1 is dropped by the filter and 4 is sent after Dispose.
  auto subscription =
      subject.AsObservable().Where([](int v) { return v % 2 == 0; }).Subscribe([&](int v) { seen.push_back(v); });
  subject.OnNext(1);
  subject.OnNext(2);
  subscription.Dispose();
  subject.OnNext(4);
  EXPECT_EQ(seen, (std::vector<int>{2}));
}

TEST(Subscriptions, AddToEndsThemWithTheObject) {
  engine::Runtime runtime;
  Subject<int> subject;
  int calls = 0;
  struct Owner : engine::Component {};
  auto* owner = engine::GameObject::Create("Owner")->AddComponent<Owner>();
  subject.Subscribe([&](int) { ++calls; }).AddTo(*owner);
  subject.OnNext(1);
  engine::Object::Destroy(&owner->GetGameObject());
  // A frame passes before the next value, so that a destruction put off to the end of the frame is
  // done by then.
  runtime.Step();
  subject.OnNext(2);
  EXPECT_EQ(calls, 1);
}

TEST(MessageBroker, DeliversToSubscribersOfTheMessageType) {
  engine::Runtime runtime;
  struct GameLogLine {
    std::string text;
  };
  std::vector<std::string> lines;
  MessageBroker::Default().Receive<GameLogLine>().Subscribe([&](const GameLogLine& m) { lines.push_back(m.text); });
  MessageBroker::Default().Publish(GameLogLine{"Quest cleared"});
  // An int is another message type, so the GameLogLine subscriber must not hear of it.
  MessageBroker::Default().Publish(42);
  EXPECT_EQ(lines, (std::vector<std::string>{"Quest cleared"}));
}

TEST(FromEvent, EachRaiseIsOneValue) {
  engine::Event<> clicked;
  int clicks = 0;
  auto subscription = FromEvent(clicked).Subscribe([&] { ++clicks; });
  clicked.Raise();
  clicked.Raise();
  subscription.Dispose();
  clicked.Raise();
  EXPECT_EQ(clicks, 2);
}

// A list whose entries go one by one while the list's presenter keeps its subscriptions (the
// shop, the missions, the game log): ending them afterwards must not touch the freed buttons.
// Under AddressSanitizer a plain reference to the event here was a heap-use-after-free.
TEST(FromEvent, SubscriptionsOutliveTheButtonsTheyWatch) {
  engine::Runtime runtime;
  auto* presenter = engine::GameObject::Create("ShopPresenter");
  auto* holder = presenter->AddComponent<engine::Button>();  // any component to tie them to
  std::vector<engine::GameObject*> entries;
  std::vector<Observable<Unit>> clicks;
  std::vector<int> pressed;
  for (int i = 0; i < 3; ++i) {
    auto* entry = engine::GameObject::Create("Entry" + std::to_string(i));
    auto* button = entry->AddComponent<engine::Button>();
    clicks.push_back(FromEvent(button->OnClick()));
    // The index is captured by value, since the callback runs after the loop variable is gone.
    clicks.back().Subscribe([&pressed, i] { pressed.push_back(i); }).AddTo(*holder);
    entries.push_back(entry);
  }
  // A second subscription on entry 1, not tied to the presenter, so that it can be disposed of by
  // hand after its button is destroyed.
  Disposable kept = clicks[1].Subscribe([&pressed] { pressed.push_back(10); });
  engine::Object::Destroy(entries[1]);
  runtime.Step();

  entries[0]->GetComponent<engine::Button>()->OnClick().Raise();
  kept.Dispose();
  // A stream of a destroyed button gives nothing.
  EXPECT_TRUE(clicks[1].Subscribe([&pressed] { pressed.push_back(20); }).IsDisposed());
  // Ends the three subscriptions tied to holder, one of which watches the button already
  // destroyed. The press on entry 2 then adds nothing, and pressed keeps just the 0 from entry 0.
  engine::Object::Destroy(presenter);
  runtime.Step();
  entries[2]->GetComponent<engine::Button>()->OnClick().Raise();
  EXPECT_EQ(pressed, std::vector<int>{0});
}

TEST(FromEvent, AMovedEventTakesItsSubscribersAlong) {
  // The optional allows the original event to be destroyed at a chosen moment, while the
  // subscription made on it lives on in moved.
  std::optional<engine::Event<>> first(std::in_place);
  int clicks = 0;
  Disposable subscription = FromEvent(*first).Subscribe([&] { ++clicks; });
  engine::Event<> moved = std::move(*first);
  first.reset();
  moved.Raise();
  // Copied while the subscription is still active, so the copy has one listener, and it keeps that
  // one when Dispose ends the subscription on moved.
  engine::Event<> copy = moved;
  subscription.Dispose();
  moved.Raise();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(copy.ListenerCount(), 1u) << "a copy is another event";
}

}  // namespace
}  // namespace reactive
