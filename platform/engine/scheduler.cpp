/*
 * Runs delayed component calls and coroutines in one pass per frame, due calls first, then
 * routines whose wait has ended. A call or routine may schedule, start or stop others while it
 * runs, so cancelling just sets a flag and entries stay in place while running_ is true. Once the
 * outermost run or start has unwound, sweep erases the flagged entries and destroys their
 * coroutine frames.
 */
#include "platform/engine/scheduler.h"

#include <algorithm>

namespace hs {

namespace {
// Game time is a sum of float frame times; allow for its rounding.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

Scheduler::~Scheduler() {
  for (RunningRoutine& routine : routines_)
    if (routine.handle) routine.handle.destroy();
}

// Keeps the address of `operation`, which must outlive the entry. `dueTime` is absolute, on the
// same clock as the `now` given to run.
void Scheduler::invoke(Component& owner, const OperationInfo& operation, double dueTime,
                       double repeat) {
  invokes_.push_back(
      DelayedCall{Ref<Component>(owner), &owner, &operation, dueTime, repeat, nextOrder_++});
}

// An empty name matches every call of the owner, which forget relies on.
void Scheduler::cancelInvokes(const Component& owner, std::string_view operation) {
  for (DelayedCall& call : invokes_)
    if (call.ownerKey == &owner && (operation.empty() || call.operation->name == operation))
      call.cancelled = true;
}

bool Scheduler::isInvoking(const Component& owner, std::string_view operation) const {
  return std::any_of(invokes_.begin(), invokes_.end(), [&](const DelayedCall& call) {
    return !call.cancelled && call.ownerKey == &owner &&
           (operation.empty() || call.operation->name == operation);
  });
}

RoutineHandle Scheduler::start(Component& owner, Routine routine, double now, std::uint64_t frame) {
  // Ownership of the coroutine frame passes to the scheduler here; the shared status lets the
  // returned handle outlive that frame.
  auto handle = routine.release();
  if (!handle) return {};
  auto status = handle.promise().status;
  routines_.push_back(RunningRoutine{Ref<Component>(owner), &owner, handle, status, frame, false});
  // A routine runs synchronously up to its first wait.
  resume(routines_.size() - 1, now, frame);
  if (!running_) sweep();
  return RoutineHandle(status);
}

void Scheduler::stopRoutines(const Component& owner) {
  for (RunningRoutine& routine : routines_)
    if (routine.ownerKey == &owner && !routine.cancelled) {
      // A routine may stop itself, and destroying a coroutine while it executes is undefined, so
      // the frame is left for sweep.
      routine.cancelled = true;
      routine.status->state = RoutineState::Cancelled;
    }
  if (!running_) sweep();
}

void Scheduler::forget(const Component& owner) {
  cancelInvokes(owner);
  stopRoutines(owner);
}

bool Scheduler::resume(std::size_t index, double now, std::uint64_t frame) {
  {
    RunningRoutine& routine = routines_[index];
    routine.status->state = RoutineState::Running;
    routine.status->wait = {};
  }
  // Restoring the old value keeps a nested start from sweeping while an outer routine is still on
  // the stack.
  bool wasRunning = running_;
  running_ = true;
  routines_[index].handle.resume();
  running_ = wasRunning;
  RunningRoutine& routine = routines_[index];
  if (routine.handle.done()) {
    routine.status->state = RoutineState::Finished;
    // Marks the entry for sweep, which leaves the Finished state as it is.
    routine.cancelled = true;
    return false;
  }
  routine.suspendedFrame = frame;
  // Turns a relative wait into a deadline: 0.5 seconds requested at 10.0 ends at 10.5.
  if (routine.status->wait.kind == detail::RoutineWait::Kind::Seconds)
    routine.status->wait.resumeAt = now + routine.status->wait.seconds;
  return !routine.cancelled;
}

void Scheduler::run(double now, std::uint64_t frame) {
  bool wasRunning = running_;
  running_ = true;

  // Delayed calls due now, in due order. Calls scheduled meanwhile wait for a
  // later frame; a call may cancel others (or its own repetition) as it runs.
  std::vector<std::pair<double, std::uint64_t>> due;
  // Collects order numbers, not pointers, because a call that schedules another can reallocate
  // invokes_. Equal due times run in scheduling order.
  for (const DelayedCall& call : invokes_)
    if (!call.cancelled && call.dueTime <= now + kTimeEpsilon)
      due.emplace_back(call.dueTime, call.order);
  std::sort(due.begin(), due.end());
  for (const auto& [dueTime, order] : due) {
    DelayedCall* call = findInvoke(order);
    if (!call || call->cancelled) continue;
    Component* owner = call->owner.get();
    const OperationInfo* operation = call->operation;
    if (call->repeat > 0) {
      // Advances before the call, as `call` may dangle afterwards. Missed repetitions collapse
      // into one: due 1.0, repeat 0.5, now 2.2 runs once and moves on to 2.5.
      while (call->dueTime <= now + kTimeEpsilon)
        call->dueTime += call->repeat;
    } else {
      call->cancelled = true;
    }
    if (owner) operation->call(owner, Value{});
  }

  // Routines whose wait is over; each is resumed at most once per frame.
  std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count; ++i) {
    RunningRoutine& routine = routines_[i];
    if (routine.cancelled || !routine.owner) continue;
    // A routine started or resumed in frame 7 is not resumed again before frame 8.
    if (routine.suspendedFrame >= frame) continue;
    const detail::RoutineWait& wait = routine.status->wait;
    // An Until wait with no predicate never becomes ready; kinds other than Seconds and Until are
    // ready at once.
    bool ready =
        wait.kind == detail::RoutineWait::Kind::Seconds ? now + kTimeEpsilon >= wait.resumeAt
        : wait.kind == detail::RoutineWait::Kind::Until ? wait.predicate && wait.predicate()
                                                        : true;
    if (ready) resume(i, now, frame);
  }
  running_ = wasRunning;
  if (!running_) sweep();
}

Scheduler::DelayedCall* Scheduler::findInvoke(std::uint64_t order) {
  for (DelayedCall& call : invokes_)
    if (call.order == order) return &call;
  return nullptr;
}

// Also drops entries whose owner is gone, even if nobody cancelled them. Must not run while a
// routine is executing or run is iterating.
void Scheduler::sweep() {
  invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(),
                                [](const DelayedCall& c) { return c.cancelled || !c.owner; }),
                 invokes_.end());
  std::erase_if(routines_, [](RunningRoutine& routine) {
    if (!routine.cancelled && routine.owner) return false;
    if (routine.status->state != RoutineState::Finished)
      routine.status->state = RoutineState::Cancelled;
    routine.handle.destroy();
    return true;
  });
}

}  // namespace hs
