// Delayed calls by operation name and resumable routines, run by the frame
// loop after update on game time. Both belong to a component and end with it,
// or when its object is deactivated.
#pragma once

#include <coroutine>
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

  RoutineHandle start(Component& owner, Routine routine, double now);
  void stopRoutines(const Component& owner);
  // Ends every call and routine of a component (deactivated or destroyed).
  void forget(const Component& owner);

  // Runs the calls due at `now` (in due order) and resumes waiting routines.
  void run(double now);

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
  };

  void resume(RunningRoutine& routine, double now);
  static void finish(RunningRoutine& routine, RoutineState state);

  std::vector<DelayedCall> invokes_;
  std::vector<RunningRoutine> routines_;
  std::uint64_t nextOrder_ = 0;
};

}  // namespace hs
