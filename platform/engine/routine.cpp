#include "platform/engine/routine.h"

#include <exception>

namespace hs {

void Routine::promise_type::unhandled_exception() {
  // Game code throws nothing; an exception escaping a routine is a bug.
  std::terminate();
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

detail::WaitAwaiter waitSeconds(double seconds) {
  detail::RoutineWait wait;
  wait.kind = detail::RoutineWait::Kind::Seconds;
  wait.seconds = seconds;
  return {std::move(wait)};
}

detail::WaitAwaiter nextFrame() {
  detail::RoutineWait wait;
  wait.kind = detail::RoutineWait::Kind::NextFrame;
  return {std::move(wait)};
}

detail::WaitAwaiter waitUntil(std::function<bool()> predicate) {
  detail::RoutineWait wait;
  wait.kind = detail::RoutineWait::Kind::Until;
  wait.predicate = std::move(predicate);
  return {std::move(wait)};
}

}  // namespace hs
