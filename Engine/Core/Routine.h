#pragma once
/// Routines and tasks: C++20 coroutines resumed by the engine's main loop.
///
///   engine::Routine Blink() {
///     while (true) { co_await engine::WaitForSeconds(0.5f); Toggle(); }
///   }
///   StartCoroutine(Blink());
///
/// A coroutine runs at once up to its first wait. `Task<T>` produces a value that another
/// coroutine awaits (`int n = co_await CountAsync();`). A routine started with StartCoroutine
/// stops when its component is destroyed or its object deactivated; a task that nobody awaits
/// keeps running to its end (`Forget()` says so explicitly). Awaiting a task from a routine ties
/// it to the routine: stopping the routine stops the task.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace engine {

class Component;
using RoutineHandle = std::uint64_t;

namespace detail {

class Scheduler;
Scheduler& CurrentScheduler();

/// Shared between a wait and the scheduler entry that will end it: set when the waiting
/// coroutine is destroyed first, so the entry is dropped instead of resuming freed memory.
struct WaitTicket {
  bool cancelled = false;
};

struct PromiseBase {
  PromiseBase();
  PromiseBase* parent = nullptr;           // the coroutine awaiting this one
  std::coroutine_handle<> continuation;    // resumed when this one finishes
  std::coroutine_handle<> self;            // this coroutine, type-erased
  Scheduler* scheduler;
  std::exception_ptr error;
  RoutineHandle rootId = 0;                // non-zero once the scheduler owns it as a root
  bool stopped = false;
  bool observed = false;                   // someone read the result or the error

  PromiseBase* Root() {
    PromiseBase* p = this;
    while (p->parent) p = p->parent;
    return p;
  }
};

/// Ends every coroutine: hands control to the awaiting one, or tells the scheduler a root ended.
struct FinalAwaiter {
  bool await_ready() const noexcept { return false; }
  template <class P>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<P> handle) noexcept {
    return FinishPromise(handle.promise());
  }
  void await_resume() const noexcept {}
  static std::coroutine_handle<> FinishPromise(PromiseBase& promise) noexcept;
};

template <class T>
struct ResultHolder {
  std::optional<T> value;
  template <class U>
  void return_value(U&& result) {
    value.emplace(std::forward<U>(result));
  }
};
template <>
struct ResultHolder<void> {
  void return_void() {}
};

}  // namespace detail

template <class T = void>
class [[nodiscard]] Task {
 public:
  struct promise_type : detail::PromiseBase, detail::ResultHolder<T> {
    Task get_return_object() {
      auto handle = std::coroutine_handle<promise_type>::from_promise(*this);
      self = handle;
      return Task(handle);
    }
    std::suspend_never initial_suspend() noexcept { return {}; }
    detail::FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  Task& operator=(Task&& other) noexcept {
    if (this != &other) {
      Drop();
      _handle = std::exchange(other._handle, {});
    }
    return *this;
  }
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task() { Drop(); }

  bool IsDone() const { return !_handle || _handle.done(); }

  /// The result of a finished task (rethrows what the task threw).
  decltype(auto) Result() {
    auto& promise = _handle.promise();
    promise.observed = true;
    if (promise.error) std::rethrow_exception(promise.error);
    if constexpr (!std::is_void_v<T>) return std::move(*promise.value);
  }

  /// Lets the task run to its end without anyone awaiting it; with an owner, it stops when the
  /// owner's routines stop.
  void Forget(Component* owner = nullptr) &&;

  auto operator co_await() && noexcept { return Awaiter{_handle}; }
  auto operator co_await() & noexcept { return Awaiter{_handle}; }

  /// For the engine: hands the coroutine over to its new owner.
  Handle Release() { return std::exchange(_handle, {}); }

 private:
  explicit Task(Handle handle) : _handle(handle) {}

  struct Awaiter {
    Handle handle;
    bool await_ready() const noexcept { return !handle || handle.done(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> awaiting) noexcept {
      static_assert(std::is_base_of_v<detail::PromiseBase, P>, "await tasks from engine coroutines");
      handle.promise().continuation = awaiting;
      handle.promise().parent = &awaiting.promise();
    }
    decltype(auto) await_resume() {
      auto& promise = handle.promise();
      promise.observed = true;
      if (promise.error) std::rethrow_exception(promise.error);
      if constexpr (!std::is_void_v<T>) return std::move(*promise.value);
    }
  };

  void Drop();

  Handle _handle;
};

/// A routine: a task without a value, usually started with Component::StartCoroutine.
using Routine = Task<void>;

namespace detail {

class Scheduler;

/// Registers the waits below with the scheduler of the current runtime.
struct WaitRegistration {
  static std::shared_ptr<WaitTicket> NextFrame(std::coroutine_handle<> handle, PromiseBase& promise);
  static std::shared_ptr<WaitTicket> Seconds(std::coroutine_handle<> handle, PromiseBase& promise,
                                             double seconds);
  static std::shared_ptr<WaitTicket> Until(std::coroutine_handle<> handle, PromiseBase& promise,
                                           std::function<bool()> condition);
  static std::shared_ptr<WaitTicket> EndOfFrame(std::coroutine_handle<> handle, PromiseBase& promise);
  /// The scheduler takes over a coroutine nobody awaits; a finished one is destroyed at once
  /// (its unobserved error logged). Returns the root's handle, 0 when it had finished.
  static RoutineHandle AdoptRoot(std::coroutine_handle<> handle, PromiseBase& promise, Component* owner);
};

/// Base of the wait awaitables: cancels its scheduler entry if the coroutine is destroyed first.
struct WaitBase {
  WaitBase() = default;
  WaitBase(WaitBase&& other) noexcept : ticket(std::move(other.ticket)) {}
  ~WaitBase() {
    if (ticket) ticket->cancelled = true;
  }
  void await_resume() noexcept { ticket.reset(); }
  std::shared_ptr<WaitTicket> ticket;
};

template <class P>
PromiseBase& PromiseOf(std::coroutine_handle<P> handle) {
  static_assert(std::is_base_of_v<PromiseBase, P>, "engine waits work in engine coroutines");
  return handle.promise();
}

}  // namespace detail

/// Resumes on the next frame, after that frame's Update.
struct NextFrame : detail::WaitBase {
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> handle) {
    ticket = detail::WaitRegistration::NextFrame(handle, detail::PromiseOf(handle));
  }
};

/// Resumes on the first frame whose accumulated frame time reaches `seconds`.
struct WaitForSeconds : detail::WaitBase {
  explicit WaitForSeconds(double seconds) : seconds(seconds) {}
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> handle) {
    ticket = detail::WaitRegistration::Seconds(handle, detail::PromiseOf(handle), seconds);
  }
  double seconds;
};

/// Continues at once if `condition` holds, else on the first later frame where it does.
struct WaitUntil : detail::WaitBase {
  explicit WaitUntil(std::function<bool()> condition) : condition(std::move(condition)) {}
  bool await_ready() const { return condition(); }
  template <class P>
  void await_suspend(std::coroutine_handle<P> handle) {
    ticket = detail::WaitRegistration::Until(handle, detail::PromiseOf(handle), condition);
  }
  std::function<bool()> condition;
};

/// Continues at once unless `condition` holds, else on the first later frame where it does not.
struct WaitWhile : WaitUntil {
  explicit WaitWhile(std::function<bool()> condition)
      : WaitUntil([c = std::move(condition)] { return !c(); }) {}
};

/// Resumes after this frame has been rendered.
struct WaitForEndOfFrame : detail::WaitBase {
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> handle) {
    ticket = detail::WaitRegistration::EndOfFrame(handle, detail::PromiseOf(handle));
  }
};

template <class T>
void Task<T>::Drop() {
  if (!_handle) return;
  auto& promise = _handle.promise();
  if (promise.continuation) {
    // The coroutine awaiting this one is being destroyed (or has finished with it): this one
    // goes with it.
    _handle.destroy();
  } else {
    // Dropped while running (it keeps running to its end on its own), or finished unobserved.
    detail::WaitRegistration::AdoptRoot(_handle, promise, nullptr);
  }
  _handle = {};
}

template <class T>
void Task<T>::Forget(Component* owner) && {
  if (!_handle) return;
  detail::WaitRegistration::AdoptRoot(_handle, _handle.promise(), owner);
  _handle = {};
}

}  // namespace engine
