// Resumable routines: C++20 coroutines owned by a component and resumed by the
// frame loop on game time (they wait while the time scale is 0).
//
//   Routine fadeIn() { co_await waitSeconds(1); image->setEnabled(false); }
//   startRoutine(fadeIn());
#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <type_traits>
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
// The operand of a co_await. It owns nothing that needs destroying: GCC 12
// may destroy the temporaries of a co_await expression twice, so the
// predicate travels as a raw pointer that await_suspend takes over.
struct WaitAwaiter {
  RoutineWait::Kind kind;
  double seconds = 0;
  std::function<bool()>* predicate = nullptr;

  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> handle) {
    auto& status = *handle.promise().status;
    status.state = hs::RoutineState::Waiting;
    status.wait = RoutineWait{};
    status.wait.kind = kind;
    status.wait.seconds = seconds;
    if (predicate) {
      status.wait.predicate = std::move(*predicate);
      delete std::exchange(predicate, nullptr);
    }
  }
  void await_resume() const noexcept {}
};
static_assert(std::is_trivially_destructible_v<WaitAwaiter>);
}  // namespace detail

// Resume after `seconds` of game time.
detail::WaitAwaiter waitSeconds(double seconds);
// Resume in the next frame's routine phase.
detail::WaitAwaiter nextFrame();
// Resume in the first routine phase in which `predicate` holds. The predicate
// may capture only what needs no destructor (`this`, references, numbers):
// GCC 12 can destroy a co_await operand's temporaries twice, which would
// release a captured shared_ptr or string twice.
template <class Predicate>
detail::WaitAwaiter waitUntil(Predicate predicate) {
  static_assert(std::is_trivially_destructible_v<Predicate>,
                "waitUntil: capture only this, references or plain values");
  return {detail::RoutineWait::Kind::Until, 0, new std::function<bool()>(predicate)};
}

}  // namespace hs
