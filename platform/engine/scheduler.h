// Delayed calls by operation name and resumable routines, run by the frame
// loop after update on game time. Both belong to a component and end with it,
// or when its object is deactivated.
#pragma once

#include <coroutine>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/object.h"
#include "platform/engine/reflection.h"
#include "platform/engine/routine.h"

namespace hs {

class Scheduler {
 public:
  ~Scheduler();

  void invoke(Component& owner, const OperationInfo& operation, double dueTime, double repeat);
  void cancelInvokes(const Component& owner, std::string_view operation = {});
  bool isInvoking(const Component& owner, std::string_view operation) const;

  // `frame` is the frame the routine starts in; its waits end in later frames.
  RoutineHandle start(Component& owner, Routine routine, double now, std::uint64_t frame);
  void stopRoutines(const Component& owner);
  // Ends every call and routine of a component (deactivated or destroyed).
  void forget(const Component& owner);

  // Runs the calls due at `now` (in due order) and resumes waiting routines.
  void run(double now, std::uint64_t frame);

  std::size_t pendingInvokes() const { return invokes_.size(); }
  std::size_t runningRoutines() const { return routines_.size(); }

 private:
  struct DelayedCall {
    Ref<Component> owner;
    const Component* ownerKey;
    const OperationInfo* operation;
    double dueTime;
    double repeat;  // 0: once
    std::uint64_t order;
    bool cancelled = false;
  };
  struct RunningRoutine {
    Ref<Component> owner;
    const Component* ownerKey;
    std::coroutine_handle<Routine::promise_type> handle;
    std::shared_ptr<detail::RoutineState> status;
    std::uint64_t suspendedFrame;
    bool cancelled = false;
  };

  // Resumes routine `index` once; false when it has ended.
  bool resume(std::size_t index, double now, std::uint64_t frame);
  void sweep();
  DelayedCall* findInvoke(std::uint64_t order);

  std::vector<DelayedCall> invokes_;
  std::deque<RunningRoutine> routines_;
  std::uint64_t nextOrder_ = 0;
  bool running_ = false;
};

}  // namespace hs
