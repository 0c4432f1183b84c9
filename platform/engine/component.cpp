// Components: their place on an object, their handlers' failures, messages and timed calls.
#include "platform/component.h"

#include "platform/engine/scene_state.h"
#include "platform/engine/scheduler.h"
#include "platform/describe.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace platform {
namespace {
// Runs a component's life and shields the rest of the engine from its failures. The flags for
// created, enabled, streamed out and doomed, with the object's active flag, combine into one
// on/off state, and handlers run when that state changes. Handlers and operations run through
// guarded(), while timed calls and routines are handed to the engine's scheduler.
Scheduler& scheduler() { return Engine::current().scheduler(); }
}  // namespace

COMPONENT(Component) { FIELDS(enabled_); }

std::string Component::whereabouts() const {
  return joinText(object_->file_, object_->file_.empty() ? "" : ": ", "object \"", object_->path(),
                  "\": ", info_->name);
}

// A handler that fails tends to fail every frame, so the same failure is logged only once in a row.
void Component::report(const std::exception& failure) {
  // Just the latest failure is remembered, so A, B, A is logged three times.
  if (std::exchange(lastFailure_, failure.what()) == failure.what()) return;
  std::string empty;
  // The exception alone does not tell which field was empty, so every empty reference field is
  // listed as a candidate.
  if (dynamic_cast<const MissingReference*>(&failure))
    for (const Field& field : info_->fields)
      if (field.type->isEmptyReference(field.in(this))) empty += joinText(" \"", field.name, '"');
  logError(whereabouts(), ": ", failure.what(), empty.empty() ? "" : "; its empty fields:", empty);
}

void Component::createIfDue() {
  if (created_ || !reachable()) return;
  // Set before the handler runs, so onCreate() is not entered a second time if it fails or leads
  // back here.
  created_ = true;
  guarded([this] { onCreate(); });
}

void Component::switchOnOrOff() {
  const bool on = created_ && enabled_ && !streamedOut_ && object_->active_ && !doomed_;
  if (std::exchange(on_, on) == on) {
    // Covers a component that was already off because it was streamed out and is now disabled,
    // deactivated or doomed as well: on_ does not change, so onDisable() is not called, yet it
    // will not come back by streaming in.
    if (!on && created_ && !(enabled_ && object_->active_ && !doomed_)) onOffForGood();
    return;
  }
  // Queued before onEnable() runs, and again on a later switch-on if the start has not happened by
  // then.
  if (on && !started_) Engine::current().scene().queueStart(*this);
  guarded([&] { on ? onEnable() : onDisable(); });
}

void Component::hold(bool held) {
  if (std::exchange(held_, held) == held) return;
  held ? scheduler().hold(*this) : scheduler().release(*this);
}

void Component::setEnabled(bool enabled) {
  enabled_ = enabled;
  switchOnOrOff();
}

void Component::setStreamedOut(bool out) {
  streamedOut_ = out;
  switchOnOrOff();
}

void Component::removeFromObject() { Engine::current().scene().destroy(*this); }

// The result tells whether the operation exists, not whether its argument fitted or it succeeded.
bool Component::call(std::string_view operation, Arguments arguments) {
  const Operation* found = info_->operation(operation);
  if (found) perform(*found, arguments);
  return found != nullptr;
}

void Component::perform(const Operation& operation, Arguments arguments) {
  guarded([&] {
    if (!operation.call(*this, arguments))
      logError(whereabouts(), ": the argument does not fit \"", operation.name, '"');
  });
}

void Component::callAfter(std::string_view operation, float delay) {
  // The name is looked up now, so a wrong one is reported at the call and not when the delay is
  // over.
  if (const Operation* found = info_->operation(operation))
    scheduler().addCall(*this, *found, delay);
  else
    logError(whereabouts(), ": no operation \"", operation, "\" for a timed call");
}

void Component::cancelCalls(std::string_view operation) {
  if (const Operation* found = info_->operation(operation)) scheduler().cancelCalls(*this, found);
}

// Null stands for every operation, which is why cancelCalls() passes on a name only when it was
// found.
void Component::cancelAllCalls() { scheduler().cancelCalls(*this, nullptr); }

RoutineId Component::run(Routine routine) {
  // A doomed component is refused silently, an inactive object with a logged error.
  if (doomed_) return RoutineId::None;
  if (!object_->active_) {
    logError(whereabouts(), ": a routine cannot start on an inactive object");
    return RoutineId::None;
  }
  usedRoutines_ = true;
  return scheduler().start(*this, std::move(routine));
}

void Component::stopRoutine(RoutineId id) { scheduler().stop(id); }

void Component::stopAllRoutines() {
  // Spares the scheduler a search for components that have started no routine since the last stop.
  if (std::exchange(usedRoutines_, false)) scheduler().stopAll(*this);
}

}  // namespace platform
