// Resumable routines: C++20 coroutines owned by a component and resumed by the
// frame loop on game time (they wait while the time scale is 0).
//
//   Routine fadeIn() { co_await waitSeconds(1); image->setEnabled(false); }
//   startRoutine(fadeIn());
#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace hs {

enum class RoutineState { Running, Waiting, Finished, Cancelled };

namespace detail {
struct RoutineWait {
  enum class Kind { None, Seconds, NextFrame, Until } kind = Kind::None;
  double seconds = 0;    // requested wait (Seconds)
  double resumeAt = -1;  // game time to resume at, fixed when the routine suspends
  std::function<bool()> predicate;
};

struct RoutineState {
  hs::RoutineState state = hs::RoutineState::Running;
  RoutineWait wait;
};
}  // namespace detail

class Routine {
 public:
  struct promise_type {
    std::shared_ptr<detail::RoutineState> status = std::make_shared<detail::RoutineState>();
    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() { status->state = hs::RoutineState::Finished; }
    void unhandled_exception();
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  ~Routine();

  std::coroutine_handle<promise_type> release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
  std::coroutine_handle<promise_type> handle_;
};

// Observes a started routine; stays valid after the routine ends.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<detail::RoutineState> status)
      : status_(std::move(status)) {}
  RoutineState state() const { return status_ ? status_->state : RoutineState::Finished; }
  bool done() const {
    return state() == RoutineState::Finished || state() == RoutineState::Cancelled;
  }

 private:
  std::shared_ptr<detail::RoutineState> status_;
};

namespace detail {
struct WaitAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> handle) {
    handle.promise().status->state = hs::RoutineState::Waiting;
    handle.promise().status->wait = std::move(wait);
  }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Resume after `seconds` of game time.
detail::WaitAwaiter waitSeconds(double seconds);
// Resume in the next frame's routine phase.
detail::WaitAwaiter nextFrame();
// Resume in the first routine phase in which `predicate` holds.
detail::WaitAwaiter waitUntil(std::function<bool()> predicate);

}  // namespace hs
