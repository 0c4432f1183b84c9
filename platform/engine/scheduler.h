// Timed calls and waiting routines.
#pragma once

#include <vector>

#include "platform/engine.h"
#include "platform/object.h"

namespace platform {

class Scheduler {
 public:
  explicit Scheduler(const Clock& clock) : clock_(clock) {}

  void addCall(Component& owner, const Operation& operation, float delay);
  // A null operation cancels all of the owner's calls.
  void cancelCalls(const Component& owner, const Operation* operation);
  RoutineId start(Component& owner, Routine routine);
  void stop(RoutineId id);
  void stopAll(const Component& owner);
  // While its object is streamed out, the owner's timed calls and waits keep the time they have left.
  void hold(const Component& owner);
  void release(const Component& owner);

  void runDueCalls();
  enum class Moment { AfterStep, Frame, FrameEnd };
  void resumeRoutines(Moment moment);

 private:
  struct TimedCall {
    double due;
    std::uint64_t order;
    Ref<Component> owner;  // Emptied to cancel.
    const Operation* operation;

    bool operator>(const TimedCall& o) const { return due != o.due ? due > o.due : order > o.order; }
  };

  struct Waiting {
    RoutineId id;
    Component* owner;  // Null once the routine has ended or was stopped.
    Routine routine;
    Wait::For kind = Wait::For::NextFrame;
    double due = 0;
    std::uint64_t frame = 0, pass = 0;  // When it began to wait.
    double heldAt = 0;                  // In its own kind of time, while its owner is held.
  };

  void resume(std::size_t index);
  bool isDue(const Waiting& waiting, Moment moment) const;

  const Clock& clock_;
  std::uint64_t issued_ = 0, pass_ = 0;
  std::vector<TimedCall> calls_;  // A heap, earliest first.
  std::vector<TimedCall> firing_;
  std::vector<TimedCall> held_;  // Their `due` is the time they have left.
  std::vector<Waiting> routines_;
};

}  // namespace platform
