/*
 * Coroutines that wait leave an Entry here, and two phases resume the due ones: RunFramePhase
 * handles frame, time and condition waits, RunEndOfFramePhase the end-of-frame waits. Coroutines
 * nobody awaits are adopted as roots, which the scheduler owns. Finishing or stopping a root only
 * marks it; Flush destroys marked frames once _depth is zero, when no resumed code is left on the
 * stack. Of this state, worker threads touch only _workerResults and their finished flags, under
 * _doneMutex; everything else has no lock and must stay on one thread.
 */
#include "Engine/Core/Scheduler.h"

#include <algorithm>

#include "Engine/Core/Component.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"

namespace engine::detail {
namespace {
// Accumulated frame times are sums of 1/30; allow for the rounding of the sum.
constexpr double TimeTolerance = 1e-7;
}  // namespace

// Binds the coroutine to the runtime that is current at its creation, and its later waits go to
// that scheduler. Without a current runtime this throws.
PromiseBase::PromiseBase() : scheduler(&CurrentScheduler()) {}

Scheduler& CurrentScheduler() {
  return Runtime::Current().GetScheduler();
}

// An awaited coroutine passes control straight to its awaiter. A root cannot destroy its own frame
// here, so it is marked for Flush. With neither, it ended before adoption, and AdoptRoot finds it
// done.
std::coroutine_handle<> FinalAwaiter::FinishPromise(PromiseBase& promise) noexcept {
  if (promise.continuation) return promise.continuation;
  if (promise.rootId != 0) promise.scheduler->OnRootFinished(promise);
  return std::noop_coroutine();
}

std::shared_ptr<WaitTicket> WaitRegistration::NextFrame(std::coroutine_handle<> h, PromiseBase& p) {
  return p.scheduler->AddNextFrame(h, p);
}
std::shared_ptr<WaitTicket> WaitRegistration::Seconds(std::coroutine_handle<> h, PromiseBase& p, double s) {
  return p.scheduler->AddSeconds(h, p, s);
}
std::shared_ptr<WaitTicket> WaitRegistration::Until(std::coroutine_handle<> h, PromiseBase& p,
                                                    std::function<bool()> condition) {
  return p.scheduler->AddUntil(h, p, std::move(condition));
}
std::shared_ptr<WaitTicket> WaitRegistration::EndOfFrame(std::coroutine_handle<> h, PromiseBase& p) {
  return p.scheduler->AddEndOfFrame(h, p);
}
RoutineHandle WaitRegistration::AdoptRoot(std::coroutine_handle<> h, PromiseBase& p, Component* owner) {
  return p.scheduler->AdoptRoot(h, p, owner);
}

// Workers are joined first because their threads use this object's mutex and result list. Results
// still queued are dropped without calling their done callbacks. StopAll only marks the roots, so
// the Flush that follows is what destroys them.
Scheduler::~Scheduler() {
  ReapWorkers(true);
  StopAll();
  _depth = 0;
  Flush();
}

std::shared_ptr<WaitTicket> Scheduler::Add(Entry entry) {
  entry.ticket = std::make_shared<WaitTicket>();
  // A wait added while _frame is 10 is passed over by frame phase 10 and can first fire in phase
  // 11.
  entry.frameAdded = _frame;
  auto ticket = entry.ticket;
  if (_inEndOfFrame && entry.kind == Kind::EndOfFrame) {
    _deferredEndOfFrame.push_back(std::move(entry));
  } else {
    _entries.push_back(std::move(entry));
  }
  return ticket;
}

std::shared_ptr<WaitTicket> Scheduler::AddNextFrame(std::coroutine_handle<> handle, PromiseBase& promise) {
  return Add({Kind::NextFrame, handle, &promise, nullptr, 0});
}

std::shared_ptr<WaitTicket> Scheduler::AddSeconds(std::coroutine_handle<> handle, PromiseBase& promise,
                                                  double seconds) {
  Entry entry{Kind::Seconds, handle, &promise, nullptr, 0};
  entry.seconds = seconds;
  return Add(std::move(entry));
}

std::shared_ptr<WaitTicket> Scheduler::AddUntil(std::coroutine_handle<> handle, PromiseBase& promise,
                                                std::function<bool()> condition) {
  Entry entry{Kind::Until, handle, &promise, nullptr, 0};
  entry.condition = std::move(condition);
  return Add(std::move(entry));
}

std::shared_ptr<WaitTicket> Scheduler::AddEndOfFrame(std::coroutine_handle<> handle, PromiseBase& promise) {
  return Add({Kind::EndOfFrame, handle, &promise, nullptr, 0});
}

RoutineHandle Scheduler::AdoptRoot(std::coroutine_handle<> handle, PromiseBase& promise, Component* owner) {
  // A coroutine that never suspended has already ended, so there is nothing to track: its error is
  // reported, its frame freed and 0 returned. Real ids start at 1.
  if (handle.done()) {
    RootRecord record{0, handle, &promise, owner, owner ? owner->Life() : nullptr};
    if (promise.error && !promise.observed) ReportError(record);
    handle.destroy();
    return 0;
  }
  RoutineHandle id = ++_lastRootId;
  promise.rootId = id;
  _roots.push_back({id, handle, &promise, owner, owner ? owner->Life() : nullptr});
  return id;
}

void Scheduler::OnRootFinished(PromiseBase& promise) {
  for (auto& root : _roots) {
    if (root.id == promise.rootId) root.finished = true;
  }
  _flushPending = true;
}

// When called from inside a resumed routine, this only sets the marks, since destroying a running
// frame is undefined behaviour. The outermost Resume flushes once control is back.
void Scheduler::Stop(RoutineHandle id) {
  for (auto& root : _roots) {
    if (root.id == id && !root.stopped) {
      root.stopped = true;
      root.promise->stopped = true;
      _flushPending = true;
    }
  }
  if (_depth == 0) Flush();
}

void Scheduler::StopAllOf(const Component* owner) {
  // Marks them all before the one flush: a flush replaces the list being walked.
  for (auto& root : _roots) {
    if (root.owner == owner && !root.stopped) {
      root.stopped = true;
      root.promise->stopped = true;
      _flushPending = true;
    }
  }
  if (_depth == 0) Flush();
}

// Unlike Stop, this does not flush; the frames live on until the next Flush.
void Scheduler::StopAll() {
  for (auto& root : _roots) {
    root.stopped = true;
    root.promise->stopped = true;
  }
  _flushPending = true;
}

bool Scheduler::IsRunning(RoutineHandle id) const {
  return std::any_of(_roots.begin(), _roots.end(),
                     [id](const RootRecord& r) { return r.id == id && !r.stopped && !r.finished; });
}

void Scheduler::ReportError(const RootRecord& root) {
  // The owner may already be destroyed, so its life block is checked before the pointer is
  // followed.
  std::string where = root.owner && root.ownerLife && root.ownerLife->alive
                          ? " in a routine of " + std::string(root.owner->TypeName())
                          : " in a task";
  try {
    std::rethrow_exception(root.promise->error);
  } catch (const std::exception& e) {
    Debug::LogError("Unhandled exception" + where + ": " + e.what());
  } catch (...) {
    Debug::LogError("Unhandled exception" + where);
  }
}

void Scheduler::Flush() {
  if (_depth > 0 || !_flushPending) return;
  _flushPending = false;
  // Destroying a frame can adopt or stop other roots (tasks it held), so take the list first.
  std::vector<RootRecord> ending;
  std::vector<RootRecord> keep;
  for (auto& root : _roots) {
    // A routine whose owner is gone stops too, even if nobody said so.
    bool ownerGone = root.owner && root.ownerLife && !root.ownerLife->alive;
    (root.finished || root.stopped || ownerGone ? ending : keep).push_back(root);
  }
  _roots = std::move(keep);
  for (auto& root : ending) {
    // The error is stored in the promise, which is part of the frame, so it must be reported
    // before the destroy.
    if (root.finished && root.promise->error && !root.promise->observed) ReportError(root);
    root.handle.destroy();
  }
  if (_flushPending) Flush();
}

void Scheduler::Resume(const Entry& entry) {
  if (entry.ticket->cancelled) return;
  // The mark sits on the root's promise, so stopping a root also holds back the coroutines it is
  // awaiting.
  if (entry.promise->Root()->stopped) return;
  entry.ticket->cancelled = true;  // fired: the entry is spent
  ++_depth;
  entry.handle.resume();
  --_depth;
  Flush();
}

void Scheduler::RunFramePhase(std::uint64_t frame, double deltaTime) {
  // Set before any callback runs, so waits added during this phase carry this frame's number and
  // stay until a later one.
  _frame = frame;
  ReapWorkers(false);
  std::vector<std::pair<std::shared_ptr<bool>, std::function<void()>>> results;
  {
    std::lock_guard lock(_doneMutex);
    results.swap(_workerResults);
  }
  // The results were moved out under the lock, so callbacks run without holding it and finishing
  // workers are not blocked by them.
  for (auto& [finished, done] : results) {
    ++_depth;
    done();
    --_depth;
    Flush();
  }

  // Three lists take turns (waiting, being looked at, kept), so a frame allocates nothing.
  _pending.clear();
  _pending.swap(_entries);
  _keep.clear();
  for (auto& entry : _pending) {
    // Skipping without keeping is how cancelled waits leave the list.
    if (entry.ticket->cancelled) continue;
    bool fire = false;
    if (entry.frameAdded < frame) {
      switch (entry.kind) {
        case Kind::NextFrame:
          fire = true;
          break;
        case Kind::Seconds:
          entry.elapsed += deltaTime;
          // With a delta of 0.04, a wait of 0.1 seconds counts 0.04, 0.08, 0.12 and fires on the
          // third frame after the one that added it. The overshoot is not carried into the next
          // wait.
          fire = entry.elapsed + TimeTolerance >= entry.seconds;
          break;
        case Kind::Until:
          // Polled once per frame until it holds, and not in the frame that added the wait.
          fire = entry.condition();
          break;
        case Kind::EndOfFrame:
          break;
      }
    }
    if (fire) {
      Resume(entry);
    } else {
      _keep.push_back(std::move(entry));
    }
  }
  // Waits added while resuming went into _entries; they come after the older ones.
  _keep.insert(_keep.end(), std::make_move_iterator(_entries.begin()), std::make_move_iterator(_entries.end()));
  _entries.swap(_keep);
  _keep.clear();
  _pending.clear();
  Flush();
}

void Scheduler::RunEndOfFramePhase(std::uint64_t frame) {
  std::vector<Entry>& due = _due;
  due.clear();
  // There is no frameAdded test here, so a wait added earlier in this frame fires at this frame's
  // end. Entries are copied because the originals are erased before any routine resumes.
  for (auto& entry : _entries) {
    if (entry.kind == Kind::EndOfFrame && !entry.ticket->cancelled) due.push_back(entry);
  }
  std::erase_if(_entries, [](const Entry& e) { return e.kind == Kind::EndOfFrame; });
  // An end-of-frame wait added by a routine resumed here belongs to the next frame's end.
  _inEndOfFrame = true;
  for (auto& entry : due) Resume(entry);
  _inEndOfFrame = false;
  // Put back only after the loop, so a routine that waits for the end of frame repeatedly resumes
  // once per frame.
  for (auto& entry : _deferredEndOfFrame) _entries.push_back(std::move(entry));
  _deferredEndOfFrame.clear();
  _frame = frame;
  due.clear();
  Flush();
}

void Scheduler::RunOnWorker(std::function<void()> work, std::function<void()> done) {
  auto finished = std::make_shared<bool>(false);
  // An exception leaving work would end the program, as it would escape the thread function. The
  // result and the flag are set under one lock, so whoever sees the flag set also finds the result
  // queued.
  _workers.push_back({std::thread([this, work = std::move(work), done = std::move(done), finished]() mutable {
                        work();
                        std::lock_guard lock(_doneMutex);
                        _workerResults.emplace_back(finished, std::move(done));
                        *finished = true;
                      }),
                      finished});
}

// Without all, only workers that have set their flag are joined, so the frame hardly waits. With
// all, it blocks until every worker has ended. A thread must be joined before its Worker is
// dropped, or the program terminates.
void Scheduler::ReapWorkers(bool all) {
  std::vector<Worker> running;
  for (auto& worker : _workers) {
    bool finished;
    {
      std::lock_guard lock(_doneMutex);
      finished = *worker.finished;
    }
    if (finished || all) {
      worker.thread.join();
    } else {
      running.push_back(std::move(worker));
    }
  }
  _workers = std::move(running);
}

}  // namespace engine::detail
