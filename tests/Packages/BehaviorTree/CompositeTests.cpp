// The order in which composites and decorators tick their children, how a running child is
// resumed, and what stopping a branch does.
#include <gtest/gtest.h>

#include "Packages/BehaviorTree/Composites.h"
#include "Packages/BehaviorTree/Decorators.h"
#include "Packages/BehaviorTree/Tree.h"
#include "tests/Packages/BehaviorTree/ScriptedTask.h"

namespace bt::testing {
namespace {

using enum TaskStatus;
using Trace = std::vector<std::string>;

// Holds what the tasks of a test share: the script they answer from and the blackboard the context
// refers to. A value set on the blackboard between two ticks is therefore seen by the next tick.
// The context steps time by a thirtieth of a second.
struct CompositeTest : ::testing::Test {
  Script script;
  Blackboard blackboard;
  TaskContext context{blackboard, nullptr, 1.0f / 30.0f};

  // Replaces the whole queue of answers for this id, so a test can use an id again without
  // leftovers. The task keeps a reference to the script, and one given no answers succeeds on
  // every tick.
  std::unique_ptr<Task> StepTask(const std::string& id, std::deque<TaskStatus> answers) {
    script.answers[id] = std::move(answers);
    return std::make_unique<Step>(id, script);
  }
};

TEST_F(CompositeTest, SequenceGoesOnWhileChildrenSucceedAndResumesTheRunningOne) {
  Sequence sequence(
      List(StepTask("a", {Success}), StepTask("b", {Running, Success}), StepTask("c", {Failure}), StepTask("d", {})));
  EXPECT_EQ(sequence.Tick(context), Running);
  EXPECT_EQ(script.TakeTrace(), (Trace{"a+", "a", "a-", "b+", "b"}));
  EXPECT_EQ(sequence.Tick(context), Failure);
  EXPECT_EQ(script.TakeTrace(), (Trace{"b", "b-", "c+", "c", "c-"})) << "a is not ticked again; d never runs";
  // Finished, it starts from its first child again.
  script.answers["a"] = {Failure};
  // Failing on "a" shows that the place reached in the last run was forgotten: had the sequence
  // gone on from "c", "a" would not appear in the trace.
  EXPECT_EQ(sequence.Tick(context), Failure);
  EXPECT_EQ(script.TakeTrace(), (Trace{"a+", "a", "a-"}));
}

TEST_F(CompositeTest, SelectorGoesOnWhileChildrenFailAndResumesTheRunningOne) {
  Selector selector(
      List(StepTask("a", {Failure}), StepTask("b", {Running, Failure}), StepTask("c", {Success}), StepTask("d", {})));
  EXPECT_EQ(selector.Tick(context), Running);
  EXPECT_EQ(script.TakeTrace(), (Trace{"a+", "a", "a-", "b+", "b"}));
  EXPECT_EQ(selector.Tick(context), Success);
  EXPECT_EQ(script.TakeTrace(), (Trace{"b", "b-", "c+", "c", "c-"}));
  // Without children the loop has nothing to stop it, so each composite gives the answer it
  // reaches when all its children have been passed: Failure for a selector, Success for a
  // sequence.
  EXPECT_EQ(Selector().Tick(context), Failure) << "nothing to succeed with";
  EXPECT_EQ(Sequence().Tick(context), Success);
}

TEST_F(CompositeTest, AReactiveSelectorHandsOverToAHigherChildTheTickItStopsFailing) {
  blackboard.Set("hurt", false);
  // The flag writes nothing to the trace, so a tick on which the condition fails leaves no mark of
  // this branch, not even "flee+".
  Selector selector(List(std::make_unique<Conditional>(std::make_unique<Flag>(Shared<bool>::Variable("hurt")),
                                                       StepTask("flee", {Running, Running})),
                         StepTask("prowl", {Running, Running, Running})),
                    true);
  EXPECT_EQ(selector.Tick(context), Running);
  EXPECT_EQ(selector.Tick(context), Running);
  EXPECT_EQ(script.TakeTrace(), (Trace{"prowl+", "prowl", "prowl"})) << "the condition is asked again each tick";
  blackboard.Set("hurt", true);
  EXPECT_EQ(selector.Tick(context), Running);
  // The order matters: the higher child is started and ticked first, and only when it has not
  // failed is the lower one stopped and ended.
  EXPECT_EQ(script.TakeTrace(), (Trace{"flee+", "flee", "prowl!", "prowl-"}));
  EXPECT_EQ(selector.Tick(context), Running);
  EXPECT_EQ(script.TakeTrace(), (Trace{"flee"})) << "the running child of higher priority is resumed";
}

TEST_F(CompositeTest, ParallelTicksEveryUnfinishedChildAndStopsTheRestWhenDecided) {
  Parallel all(Parallel::Policy::All,
               List(StepTask("a", {Running, Success}), StepTask("b", {Running, Running, Failure}),
                    StepTask("c", {Running, Running, Running, Running})));
  EXPECT_EQ(all.Tick(context), Running);
  EXPECT_EQ(script.TakeTrace(), (Trace{"a+", "a", "b+", "b", "c+", "c"}));
  EXPECT_EQ(all.Tick(context), Running);
  EXPECT_EQ(script.TakeTrace(), (Trace{"a", "a-", "b", "c"}));
  EXPECT_EQ(all.Tick(context), Failure);
  // "c" is still ticked on the tick that "b" fails, and is stopped after that. The outcome takes
  // effect once the round over the children is complete.
  EXPECT_EQ(script.TakeTrace(), (Trace{"b", "b-", "c", "c!", "c-"})) << "a has finished; c is cut off";

  // "c" still has one Running left from the tree above; giving it a new script throws that away.
  // Here the failure of "a" decides nothing, and the success of "b" on the same tick does.
  Parallel one(Parallel::Policy::One, List(StepTask("a", {Running, Failure}), StepTask("b", {Running, Success}),
                                           StepTask("c", {Running, Running})));
  EXPECT_EQ(one.Tick(context), Running);
  script.TakeTrace();
  EXPECT_EQ(one.Tick(context), Success);
  EXPECT_EQ(script.TakeTrace(), (Trace{"a", "a-", "b", "b-", "c", "c!", "c-"}));

  Parallel none(Parallel::Policy::One, List(StepTask("a", {Failure}), StepTask("b", {Running, Failure})));
  // "a" has already failed, but "b" may still succeed, so the answer stays open until the second
  // tick.
  EXPECT_EQ(none.Tick(context), Running);
  EXPECT_EQ(none.Tick(context), Failure) << "every child failed";
}

TEST_F(CompositeTest, InverterSwapsTheAnswerButNotRunning) {
  const std::pair<TaskStatus, TaskStatus> cases[] = {{Success, Failure}, {Failure, Success}, {Running, Running}};
  for (const auto& [answer, expected] : cases) {
    Inverter inverter(StepTask("a", {answer}));
    EXPECT_EQ(inverter.Tick(context), expected) << ToString(answer);
  }
}

TEST_F(CompositeTest, RepeaterRunsItsChildOncePerTickUntilTheCount) {
  // Three runs take four ticks: Success and Failure use one tick each, and the third run needs
  // two, Running and then Success.
  Repeater three(StepTask("a", {Success, Failure, Running, Success}), 3);
  EXPECT_EQ(three.Tick(context), Running);
  EXPECT_EQ(three.Tick(context), Running) << "a failure counts as a run";
  EXPECT_EQ(three.Tick(context), Running) << "a running run is resumed";
  EXPECT_EQ(three.Tick(context), Success);
  EXPECT_EQ(script.TakeTrace(), (Trace{"a+", "a", "a-", "a+", "a", "a-", "a+", "a", "a", "a-"}));

  // A count of 0 sets no limit, and the last argument makes a failed run end the repetition with
  // Failure. In the repeater above, a failure was just one more run.
  Repeater untilFailure(StepTask("b", {Success, Success, Failure}), 0, true);
  EXPECT_EQ(untilFailure.Tick(context), Running);
  EXPECT_EQ(untilFailure.Tick(context), Running);
  EXPECT_EQ(untilFailure.Tick(context), Failure);

  // The step has no script and so succeeds each time, yet with the default arguments the repeater
  // never finishes by itself.
  Repeater forever(StepTask("c", {}));
  for (int i = 0; i < 100; ++i) ASSERT_EQ(forever.Tick(context), Running);
}

TEST_F(CompositeTest, ConditionalCutsItsChildOffTheTickItsConditionFails) {
  blackboard.Set("near", true);
  Conditional conditional(std::make_unique<Flag>(Shared<bool>::Variable("near")),
                          StepTask("attack", {Running, Running, Running, Running}));
  EXPECT_EQ(conditional.Tick(context), Running);
  EXPECT_EQ(conditional.Tick(context), Running);
  EXPECT_EQ(script.TakeTrace(), (Trace{"attack+", "attack", "attack"}));
  blackboard.Set("near", false);
  EXPECT_EQ(conditional.Tick(context), Failure);
  // There is no plain "attack" in this trace: the condition is asked first, and when it fails the
  // child is stopped without another tick.
  EXPECT_EQ(script.TakeTrace(), (Trace{"attack!", "attack-"}));
  blackboard.Set("near", true);
  EXPECT_EQ(conditional.Tick(context), Running);
  EXPECT_EQ(script.TakeTrace(), (Trace{"attack+", "attack"})) << "it starts afresh";
}

TEST_F(CompositeTest, WaitAnswersOnceItsTimeHasPassedCountingWholeFrames) {
  blackboard.Set("windUp", 0.5f);
  // The first tick starts the wait with no time passed, so the count is one more than the frames
  // waited: 1.0 s is 30 frames and 31 ticks, 0.5 s is 15 frames and 16 ticks, and 0 s answers on
  // its first tick. The middle case takes its time from the blackboard.
  const std::pair<Shared<float>, int> cases[] = {{1.0f, 31}, {Shared<float>::Variable("windUp"), 16}, {0.0f, 1}};
  for (const auto& [seconds, ticks] : cases) {
    Wait wait(seconds);
    // Starts at one to include the tick that gives the final answer, which ends the loop without
    // being counted in it.
    int count = 1;
    while (wait.Tick(context) == Running) ++count;
    EXPECT_EQ(count, ticks) << "the answer comes 30 frames a second after the start";
    EXPECT_FALSE(wait.IsRunning());
  }
}

TEST_F(CompositeTest, StoppingATreeEndsEveryRunningTask) {
  Tree tree(std::make_unique<Selector>(List(
      std::make_unique<Sequence>(List(StepTask("a", {Success}), std::make_unique<Wait>(2.0f))), StepTask("b", {}))));
  EXPECT_EQ(tree.Tick(context), Running);
  // The tree owns these tasks; the references stay good after Stop, which ends tasks but does not
  // remove them.
  Task& sequence = *tree.Root()->Children()[0];
  Task& wait = *sequence.Children()[1];
  ASSERT_TRUE(wait.IsRunning());
  tree.Stop(context);
  EXPECT_FALSE(tree.Root()->IsRunning());
  EXPECT_FALSE(sequence.IsRunning());
  EXPECT_FALSE(wait.IsRunning());
  // Drops the trace of the first run, so that what is compared below comes from the second run
  // alone.
  script.TakeTrace();
  // Ticked again, it starts from the top: the wait has its full two seconds again.
  EXPECT_EQ(tree.Tick(context), Running);
  // "a" runs again, so the sequence did not go back to the wait. Its one scripted answer is used
  // up by now, and an empty queue means Success.
  EXPECT_EQ(script.TakeTrace(), (Trace{"a+", "a", "a-"}));
}

}  // namespace
}  // namespace bt::testing
