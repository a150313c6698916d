#pragma once
/// `co_await RunOnWorker(fn)`: runs `fn` on a worker thread and resumes the awaiting coroutine
/// on the main thread, in a later frame's routine phase, with fn's result (or its exception).
/// If the awaiting coroutine is stopped first, the result is dropped.
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "Engine/Core/Routine.h"
#include "Engine/Core/Scheduler.h"

namespace engine {

namespace detail {

template <class F>
class WorkerAwaiter : public WaitBase {
 public:
  using Result = std::invoke_result_t<F>;
  explicit WorkerAwaiter(F work) : _work(std::move(work)) {}

  bool await_ready() const noexcept { return false; }

  template <class P>
  void await_suspend(std::coroutine_handle<P> handle) {
    auto& promise = PromiseOf(handle);
    ticket = std::make_shared<WaitTicket>();
    promise.scheduler->RunOnWorker(
        [state = _state, work = std::move(_work)]() mutable {
          try {
            if constexpr (std::is_void_v<Result>) {
              work();
            } else {
              state->value.emplace(work());
            }
          } catch (...) {
            state->error = std::current_exception();
          }
        },
        [ticket = ticket, handle, root = &promise] {
          // The ticket is cancelled when the awaiting coroutine was destroyed first.
          if (ticket->cancelled || root->Root()->stopped) return;
          ticket->cancelled = true;
          handle.resume();
        });
  }

  Result await_resume() {
    ticket.reset();
    if (_state->error) std::rethrow_exception(_state->error);
    if constexpr (!std::is_void_v<Result>) return std::move(*_state->value);
  }

 private:
  struct State {
    std::conditional_t<std::is_void_v<Result>, bool, std::optional<Result>> value{};
    std::exception_ptr error;
  };
  F _work;
  std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace detail

template <class F>
detail::WorkerAwaiter<F> RunOnWorker(F work) {
  return detail::WorkerAwaiter<F>(std::move(work));
}

}  // namespace engine
