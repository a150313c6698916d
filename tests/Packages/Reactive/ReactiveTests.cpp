#include <gtest/gtest.h>

#include "Engine/Core/Runtime.h"
#include "Packages/Reactive/MessageBroker.h"
#include "Packages/Reactive/ReactiveProperty.h"

namespace reactive {
namespace {

TEST(ReactiveProperty, HandsItsValueToEachNewSubscriberAndOnlyRealChanges) {
  ReactiveProperty<std::string> name("Aoi");
  std::vector<std::string> seen;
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
  auto subscription = subject.AsObservable().Where([](int v) { return v % 2 == 0; }).Subscribe([&](int v) {
    seen.push_back(v);
  });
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

}  // namespace
}  // namespace reactive
