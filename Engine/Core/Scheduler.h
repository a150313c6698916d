#pragma once
/// Resumes the coroutines of one runtime on the frames their waits name, and owns the
/// coroutines nobody awaits (routines of components, forgotten tasks).
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"

namespace engine::detail {

class Scheduler {
 public:
  Scheduler() = default;
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;
  ~Scheduler();

  std::shared_ptr<WaitTicket> AddNextFrame(std::coroutine_handle<> handle, PromiseBase& promise);
  std::shared_ptr<WaitTicket> AddSeconds(std::coroutine_handle<> handle, PromiseBase& promise, double seconds);
  std::shared_ptr<WaitTicket> AddUntil(std::coroutine_handle<> handle, PromiseBase& promise,
                                       std::function<bool()> condition);
  std::shared_ptr<WaitTicket> AddEndOfFrame(std::coroutine_handle<> handle, PromiseBase& promise);

  RoutineHandle AdoptRoot(std::coroutine_handle<> handle, PromiseBase& promise, Component* owner);
  void OnRootFinished(PromiseBase& promise);
  void Stop(RoutineHandle root);
  void StopAllOf(const Component* owner);
  void StopAll();
  bool IsRunning(RoutineHandle root) const;
  std::size_t RootCount() const { return _roots.size(); }

  /// Runs `work` on a worker thread; `done` runs on the main thread in a later routine phase.
  void RunOnWorker(std::function<void()> work, std::function<void()> done);

  /// The routine phase of frame `frame`, whose delta time is `deltaTime`.
  void RunFramePhase(std::uint64_t frame, double deltaTime);
  void RunEndOfFramePhase(std::uint64_t frame);
  void SetFrame(std::uint64_t frame) { _frame = frame; }

 private:
  enum class Kind { NextFrame, Seconds, Until, EndOfFrame };
  struct Entry {
    Kind kind;
    std::coroutine_handle<> handle;
    PromiseBase* promise;
    std::shared_ptr<WaitTicket> ticket;
    std::uint64_t frameAdded;
    double seconds = 0;
    double elapsed = 0;
    std::function<bool()> condition;
  };
  struct RootRecord {
    RoutineHandle id;
    std::coroutine_handle<> handle;
    PromiseBase* promise;
    const Component* owner;
    std::shared_ptr<detail::LifeBlock> ownerLife;
    bool finished = false;
    bool stopped = false;
  };
  struct WorkerDone {
    std::function<void()> done;
  };

  std::shared_ptr<WaitTicket> Add(Entry entry);
  void Resume(const Entry& entry);
  void Flush();
  void ReapWorkers(bool all);
  void ReportError(const RootRecord& root);

  std::vector<Entry> _entries;
  std::vector<RootRecord> _roots;
  RoutineHandle _lastRootId = 0;
  std::uint64_t _frame = 0;
  int _depth = 0;
  bool _flushPending = false;
  bool _inEndOfFrame = false;
  std::vector<Entry> _deferredEndOfFrame;
  std::vector<Entry> _pending;  // scratch of the phases, kept for their storage
  std::vector<Entry> _keep;
  std::vector<Entry> _due;

  struct Worker {
    std::thread thread;
    std::shared_ptr<bool> finished;
  };
  std::vector<Worker> _workers;
  std::mutex _doneMutex;
  std::vector<std::pair<std::shared_ptr<bool>, std::function<void()>>> _workerResults;
};

}  // namespace engine::detail
