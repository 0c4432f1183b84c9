// Timed calls and routines, run when they fall due.
#include "platform/engine/scheduler.h"

#include <algorithm>

namespace platform {

// Keeps pending work for components: timed calls in a heap led by the earliest, and routines in a
// plain list. Due calls move from calls_ to firing_ and are performed there; held_ sets aside the
// calls of a held owner, with due counting the seconds left instead of a clock time. Cancelling or
// stopping only clears the owner, and the entry is swept out later, so running code may do either
// while a list is being walked.
void Scheduler::addCall(Component& owner, const Operation& operation, float delay) {
  if (owner.held_) return held_.push_back({std::max(0.f, delay), ++issued_, owner, &operation});
  calls_.push_back({clock_.now() + std::max(0.f, delay), ++issued_, owner, &operation});
  std::push_heap(calls_.begin(), calls_.end(), std::greater());
}

void Scheduler::cancelCalls(const Component& owner, const Operation* operation) {
  // firing_ is included so that one due call can cancel another of the same pass. A cancelled
  // entry keeps its due time and so its place in the heap.
  for (auto* list : {&calls_, &firing_, &held_})
    for (TimedCall& call : *list)
      if (call.owner.get() == &owner && (!operation || call.operation == operation)) call.owner = nullptr;
}

// The due calls are taken out first, so what they schedule waits for the next pass.
void Scheduler::runDueCalls() {
  if (clock_.scale == 0) return;
  std::erase_if(held_, [](const TimedCall& call) { return !call.owner; });
  while (!calls_.empty() && calls_.front().due <= clock_.time + Clock::kSlack) {
    std::pop_heap(calls_.begin(), calls_.end(), std::greater());
    firing_.push_back(calls_.back());
    calls_.pop_back();
  }
  // A call whose owner was held earlier in this pass goes back with 0 seconds left and its old
  // order.
  for (const TimedCall& call : firing_)
    if (Component* owner = call.owner.get(); owner && owner->held_)
      held_.push_back({0, call.order, call.owner, call.operation});
    else if (owner && !owner->doomed_ && !owner->object().beingDestroyed())
      owner->perform(*call.operation, {});
  firing_.clear();
}

RoutineId Scheduler::start(Component& owner, Routine routine) {
  const auto id = static_cast<RoutineId>(++issued_);
  routines_.push_back({id, &owner, std::move(routine)});
  // Runs the routine up to its first wait before the caller receives the id.
  resume(routines_.size() - 1);
  return id;
}

// A routine may stop itself, so stopping only marks it; resumeRoutines() frees it later.
void Scheduler::stop(RoutineId id) {
  for (Waiting& waiting : routines_)
    if (waiting.id == id) waiting.owner = nullptr;
}

void Scheduler::stopAll(const Component& owner) {
  for (Waiting& waiting : routines_)
    if (waiting.owner == &owner) waiting.owner = nullptr;
}

void Scheduler::hold(const Component& owner) {
  const auto owned = [&](const TimedCall& call) { return call.owner.get() == &owner; };
  // A call due at 12 and held at 10 keeps 2 seconds; released at 30, it falls due at 32. An
  // overdue one keeps 0.
  for (const TimedCall& call : calls_)
    if (owned(call)) held_.push_back({std::max(0.0, call.due - clock_.now()), call.order, call.owner, call.operation});
  if (std::erase_if(calls_, owned)) std::make_heap(calls_.begin(), calls_.end(), std::greater());
  // Routines stay in their list and only note the time, on the clock their wait uses. With a due
  // time of 8, held at 5 and released at 9, release() adds 4 and makes it 12.
  for (Waiting& waiting : routines_)
    if (waiting.owner == &owner)
      waiting.heldAt = waiting.kind == Wait::For::UnscaledSeconds ? clock_.unscaledTime : clock_.now();
}

void Scheduler::release(const Component& owner) {
  for (TimedCall& call : held_)
    if (call.owner.get() == &owner) {
      calls_.push_back({clock_.now() + call.due, call.order, call.owner, call.operation});
      std::push_heap(calls_.begin(), calls_.end(), std::greater());
      call.owner = nullptr;
    }
  std::erase_if(held_, [](const TimedCall& call) { return !call.owner; });
  for (Waiting& waiting : routines_)
    if (waiting.owner == &owner)
      waiting.due += (waiting.kind == Wait::For::UnscaledSeconds ? clock_.unscaledTime : clock_.now()) - waiting.heldAt;
}

// By index: the list grows when the routine starts others.
void Scheduler::resume(std::size_t index) {
  const Routine::Handle handle = routines_[index].routine.handle_;
  routines_[index].owner->guarded([handle] { handle.resume(); });
  Waiting& waiting = routines_[index];
  if (handle.done()) {
    waiting.owner = nullptr;
    return;
  }
  const Wait wait = handle.promise().wait;
  waiting.kind = wait.kind;
  // Counted from this resumption, not from the previous due time, so a late resumption delays the
  // waits after it.
  waiting.due = (wait.kind == Wait::For::UnscaledSeconds ? clock_.unscaledTime : clock_.now()) + wait.seconds;
  waiting.frame = clock_.frames;
  waiting.pass = pass_;
}

bool Scheduler::isDue(const Waiting& waiting, Moment moment) const {
  // A routine that ran or was started in this pass waits for the next one, even though the walk in
  // resumeRoutines() may still reach it.
  if (waiting.pass == pass_) return false;
  switch (waiting.kind) {
    case Wait::For::Seconds:
      return moment == Moment::Frame && clock_.scale > 0 && waiting.due <= clock_.time + Clock::kSlack;
    case Wait::For::UnscaledSeconds:
      return moment == Moment::Frame && waiting.due <= clock_.unscaledTime + Clock::kSlack;
    // A wait begun earlier in the same frame does not end in it: the frame count must have moved
    // on.
    case Wait::For::NextFrame: return moment == Moment::Frame && waiting.frame < clock_.frames;
    case Wait::For::FrameEnd: return moment == Moment::FrameEnd;
    case Wait::For::NextStep: return moment == Moment::AfterStep;
  }
  return false;
}

void Scheduler::resumeRoutines(Moment moment) {
  ++pass_;
  for (std::size_t i = 0; i < routines_.size(); ++i)
    if (routines_[i].owner && isDue(routines_[i], moment) && routines_[i].owner->reachable()) resume(i);
  // Swept only after the walk, since removing entries during it would shift the indexes in use.
  std::erase_if(routines_, [](const Waiting& waiting) { return !waiting.owner; });
}

}  // namespace platform
