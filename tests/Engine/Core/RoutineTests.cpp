/*
 * Runs coroutines on a Runtime one frame at a time and checks when they resume, what they return
 * and what stops them. Routines are started through a Host component that owns them; tasks are
 * awaited by a routine or let go with Forget. The coroutines are lambdas kept in named locals,
 * because a coroutine frame refers to its closure and doesn't copy it: the lambda has to live for
 * as long as the coroutine may resume.
 */
#include <gtest/gtest.h>

#include <thread>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Worker.h"
#include "Recorder.h"

namespace engine::testing {
namespace {

// Adds nothing to Component; it is there to own routines.
class Host : public Component {};

struct RoutineFixture : ::testing::Test {
  // Must stay above host: members are initialised in order of declaration, and host's initialiser
  // already creates a GameObject.
  Runtime runtime;
  Host* host = GameObject::Create("Host")->AddComponent<Host>();
};

TEST_F(RoutineFixture, WaitOneSecondResumesOnTheThirtiethFrame) {
  std::uint64_t resumedAt = 0;
  auto routine = [&]() -> Routine {
    co_await WaitForSeconds(1.0);
    resumedAt = Time::FrameCount();
  };
  runtime.Step();  // frame 1: start from inside a frame, as game code does
  host->StartCoroutine(routine());
  // These frames lead up to frame 30. One second is 30 frames, so a wait begun in frame 1 ends in
  // frame 31.
  runtime.StepFrames(29);
  EXPECT_EQ(resumedAt, 0u);
  runtime.Step();
  EXPECT_EQ(resumedAt, 31u) << "30 frames after the frame it started in";
}

TEST_F(RoutineFixture, RunsAtOnceUpToItsFirstWaitThenNextFrame) {
  std::vector<std::uint64_t> frames;
  auto routine = [&]() -> Routine {
    frames.push_back(runtime.FrameCount());
    co_await NextFrame();
    frames.push_back(runtime.FrameCount());
    co_await NextFrame();
    frames.push_back(runtime.FrameCount());
  };
  host->StartCoroutine(routine());
  // The 0 shows that the first part ran inside StartCoroutine, before any frame was stepped.
  EXPECT_EQ(frames, (std::vector<std::uint64_t>{0}));
  runtime.Step();
  runtime.Step();
  EXPECT_EQ(frames, (std::vector<std::uint64_t>{0, 1, 2}));
}

TEST_F(RoutineFixture, WaitUntilAndEndOfFrame) {
  bool flag = false;
  std::vector<std::string> order;
  auto waiter = [&]() -> Routine {
    co_await WaitUntil([&] { return flag; });
    order.push_back("until");
    co_await WaitForEndOfFrame();
    order.push_back("end of frame");
  };
  host->StartCoroutine(waiter());
  runtime.StepFrames(3);
  EXPECT_TRUE(order.empty());
  flag = true;
  runtime.Step();
  // Both entries come from one Step: the condition is seen to hold, and the end of that same frame
  // then completes the second wait.
  EXPECT_EQ(order, (std::vector<std::string>{"until", "end of frame"}));
}

TEST_F(RoutineFixture, StopsWithItsOwnerAndOnDeactivationButNotOnDisable) {
  int ticks = 0;
  auto ticker = [&]() -> Routine {
    while (true) {
      co_await NextFrame();
      ++ticks;
    }
  };
  host->StartCoroutine(ticker());
  runtime.Step();
  host->SetEnabled(false);
  runtime.Step();
  EXPECT_EQ(ticks, 2) << "disabling the component leaves its routines running";

  host->SetEnabled(true);
  host->GetGameObject().SetActive(false);
  runtime.StepFrames(3);
  EXPECT_EQ(ticks, 2) << "deactivating stops them";

  // Reactivating doesn't bring the stopped routine back, so a new one is started. The count goes
  // from 2 to 3 in the next Step and to 4 in the frame of the Destroy; a revived old routine would
  // have added ticks of its own.
  host->GetGameObject().SetActive(true);
  host->StartCoroutine(ticker());
  runtime.Step();
  Object::Destroy(&host->GetGameObject());
  runtime.StepFrames(3);
  // The routine still runs in the frame of the Destroy call, which takes effect at its end.
  EXPECT_EQ(ticks, 4) << "destroying stops them";
  // Zero roots means that the scheduler has let go of the routines and isn't merely skipping them.
  EXPECT_EQ(runtime.GetScheduler().RootCount(), 0u);
}

TEST_F(RoutineFixture, DestroyingAnOwnerStopsEveryOneOfItsRoutinesAndTasks) {
  int ticks = 0;
  auto ticker = [&]() -> Routine {
    while (true) {
      co_await NextFrame();
      ++ticks;
    }
  };
  auto task = [&]() -> Task<> {
    while (true) {
      co_await NextFrame();
      ++ticks;
    }
  };
  for (int i = 0; i < 3; ++i) host->StartCoroutine(ticker());
  // Passing host ties the task to that owner, so it has to stop along with the three routines.
  // Several entries for one owner would expose a cleanup that misses some of them.
  task().Forget(host);
  Object::Destroy(&host->GetGameObject());
  runtime.Step();
  // How often the frame of the destruction ticks isn't the point here, so the count after it
  // serves as the baseline.
  const int atDestroy = ticks;
  runtime.StepFrames(3);
  EXPECT_EQ(ticks, atDestroy);
  EXPECT_EQ(runtime.GetScheduler().RootCount(), 0u);
}

TEST_F(RoutineFixture, AwaitedTaskReturnsItsValueAndStopsWithTheRoutine) {
  bool innerFinished = false;
  auto inner = [&]() -> Task<int> {
    co_await WaitForSeconds(0.1);
    innerFinished = true;
    co_return 42;
  };
  int got = 0;
  auto outer = [&]() -> Routine { got = co_await inner(); };
  host->StartCoroutine(outer());
  // 0.1 seconds is three frames of 1/30 second.
  runtime.StepFrames(3);
  EXPECT_EQ(got, 42);

  // The first run has set the flag, so it needs a reset before the second run can prove anything.
  innerFinished = false;
  auto handle = host->StartCoroutine(outer());
  host->StopCoroutine(handle);
  // Five frames are more than the three the task needs, so it would have finished had it been left
  // running.
  runtime.StepFrames(5);
  EXPECT_FALSE(innerFinished) << "the awaited task stopped with the routine";
}

TEST_F(RoutineFixture, ForgottenTaskRunsToItsEnd) {
  bool finished = false;
  auto task = [&]() -> Task<> {
    co_await NextFrame();
    finished = true;
  };
  // No owner is given here, so there is no component whose end could stop the task early.
  task().Forget();
  runtime.Step();
  EXPECT_TRUE(finished);
}

TEST_F(RoutineFixture, UnhandledErrorInARoutineIsLogged) {
  LogCapture log;
  auto failing = [&]() -> Routine {
    co_await NextFrame();
    throw std::runtime_error("routine failed");
  };
  host->StartCoroutine(failing());
  runtime.Step();
  EXPECT_TRUE(log.ContainsText("routine failed"));
}

TEST_F(RoutineFixture, WorkerResultArrivesOnTheMainThread) {
  auto mainThread = std::this_thread::get_id();
  std::thread::id workerThread;
  std::thread::id resumedOn;
  int result = 0;
  auto routine = [&]() -> Routine {
    result = co_await RunOnWorker([&] {
      workerThread = std::this_thread::get_id();
      return 6 * 7;
    });
    resumedOn = std::this_thread::get_id();
  };
  host->StartCoroutine(routine());
  // The worker finishes at a moment the test can't predict, so frames are stepped with short
  // pauses until the result is there. Zero stands for "not yet", which works because the real
  // result is 42, and the limit of 200 rounds keeps a lost result from hanging the test.
  for (int i = 0; i < 200 && result == 0; ++i) {
    runtime.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(result, 42);
  EXPECT_NE(workerThread, mainThread);
  EXPECT_EQ(resumedOn, mainThread);
}

TEST_F(RoutineFixture, WorkerResultIsDroppedWhenTheOwnerIsGone) {
  bool resumed = false;
  auto routine = [&]() -> Routine {
    co_await RunOnWorker([] {
      // The sleep keeps the worker busy while the owner is destroyed in the first Step. The loop
      // below lasts at least 50 ms, leaving time for the late result to come in and be dropped.
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      return 1;
    });
    resumed = true;
  };
  host->StartCoroutine(routine());
  Object::Destroy(&host->GetGameObject());
  for (int i = 0; i < 10; ++i) {
    runtime.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_FALSE(resumed);
}

}  // namespace
}  // namespace engine::testing
