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
  return {detail::RoutineWait::Kind::Seconds, seconds, nullptr};
}

detail::WaitAwaiter nextFrame() {
  return {detail::RoutineWait::Kind::NextFrame, 0, nullptr};
}

}  // namespace hs
