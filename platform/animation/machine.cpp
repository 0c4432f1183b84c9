// The animation machine: transitions, clip time, events and tracks.
#include "platform/animation/poser.h"
#include "platform/clock.h"
#include "platform/describe.h"
#include "platform/log.h"

namespace platform {
namespace {

// Sums of frame times are inexact; a time in a clip counts as reached this much early.
constexpr double kSlack = 1e-5;
// However high the speed, a frame's events stay few enough to send.
constexpr double kMostLapsPerFrame = 100;

constexpr const char* kKindNames[] = {"bool", "int", "float", "trigger"};

// std::fmod(time, length) for a time of at least 0, found from `laps`, the count of whole lengths
// last time. With the right count one fused multiply-add gives fmod's exact result; with a wrong one,
// what it gives lies outside [0, length).
double lapTime(double time, double length, double& laps) {
  double place = std::fma(-laps, length, time);
  if (place >= length) place = std::fma(-++laps, length, time);
  if (place >= 0 && place < length) return place;
  place = std::fmod(time, length);
  laps = std::round((time - place) / length);
  return place;
}

// The place in the clip after that long in the state.
float clipTime(const AnimationPlan::State& state, double time, double& laps) {
  return static_cast<float>(state.loop ? lapTime(time + kSlack, state.seconds, laps) : time + kSlack);
}

}  // namespace

COMPONENT(AnimationMachine) {
  REQUIRED(plan);
  FIELDS(unscaled, speed);
  STATE(state_);
  OPERATIONS(fire);
}

AnimationMachine::AnimationMachine() = default;
AnimationMachine::~AnimationMachine() = default;

std::string AnimationMachine::problem() const {
  const std::string found = Poser::problem(*plan, object());
  return found.empty() ? found : joinText(plan.path(), ".json: ", found);
}

void AnimationMachine::onCreate() {
  poser_ = std::make_unique<Poser>(*plan, object());
  state_ = stateName();
}

void AnimationMachine::onDisable() {
  if (poser_ && !object().active()) enter(plan->start, 0);
}

void AnimationMachine::complainOnce(std::string_view what, std::string_view name) const {
  if (std::ranges::count(complaints_, name) > 0) return;
  complaints_.emplace_back(name);
  logError(whereabouts(), ": ", plan.path(), ".json has no ", what, " \"", name, '"');
}

double* AnimationMachine::parameter(std::string_view name, ParameterKind kind) const {
  const std::optional<std::size_t> index = indexNamed(plan->parameters, name);
  if (!index || plan->parameters[*index].kind != kind) {
    complainOnce(kKindNames[static_cast<std::size_t>(kind)], name);
    return nullptr;
  }
  values_.resize(plan->parameters.size());
  return &values_[*index];
}

void AnimationMachine::set(std::string_view name, ParameterKind kind, double value) {
  double* held = parameter(name, kind);
  if (!held) return;
  if (!(*held == value)) exitsKnown_ = resting_ = false;
  *held = value;
}

double AnimationMachine::get(std::string_view name, ParameterKind kind) const {
  const double* held = parameter(name, kind);
  return held ? *held : 0;
}

std::size_t AnimationMachine::stateIndex() const { return entered_.value_or(plan->start); }

const std::string& AnimationMachine::stateName() const { return plan->states[stateIndex()].name; }

float AnimationMachine::progress() const {
  return static_cast<float>(time_ / plan->states[stateIndex()].seconds);
}

void AnimationMachine::play(const std::string& state) {
  if (const std::optional<std::size_t> index = indexNamed(plan->states, state))
    enter(*index, 0);
  else
    complainOnce("state", state);
}

void AnimationMachine::enter(std::size_t state, float fade) {
  entered_ = state;
  state_ = stateName();
  time_ = laps_ = 0;
  eventsSent_ = 0;
  ++entries_;
  exitsKnown_ = resting_ = false;
  if (poser_) poser_->beginFade(fade);
}

// The conditions are looked at again only when a parameter or the state has changed: until then, the
// exits whose conditions held wait for their time.
void AnimationMachine::takeTransition() {
  const AnimationPlan::State& state = plan->states[stateIndex()];
  if (!exitsKnown_) {
    values_.resize(plan->parameters.size());
    auto holds = [this](const AnimationPlan::Condition& condition) {
      return condition.holds(values_[condition.parameter], condition.operand);
    };
    openExits_.clear();
    for (std::size_t exit : state.exits)
      if (std::ranges::all_of(plan->transitions[exit].conditions, holds)) openExits_.push_back(exit);
    exitsKnown_ = true;
  }
  for (std::size_t exit : openExits_) {
    const AnimationPlan::Transition& transition = plan->transitions[exit];
    if (time_ + kSlack < transition.after * state.seconds) continue;
    for (std::size_t trigger : transition.triggers) values_[trigger] = 0;
    return enter(transition.to, transition.fade);
  }
}

// For a state with events. Stops when a receiver changes the state or stops the machine.
void AnimationMachine::sendDueEvents() {
  const AnimationPlan::State& state = plan->states[stateIndex()];
  for (const std::uint64_t entry = entries_; entry == entries_ && isOn() && reachable();) {
    const std::uint64_t lap = eventsSent_ / state.events.size();
    const AnimationPlan::Event& event = state.events[eventsSent_ % state.events.size()];
    if ((lap > 0 && !state.loop) || static_cast<double>(lap) * state.seconds + event.time > time_ + kSlack)
      return;
    ++eventsSent_;
    if (event.objectPath)
      object().sendExpectingReceiver(event.operation, Ref<Entity>(object().find(*event.objectPath)));
    else
      object().sendExpectingReceiver(event.operation, event.argument);
  }
}

// Events go before the pose, so that a track which hides the object cannot swallow the last one.
void AnimationMachine::onAnimate() {
  if (!poser_) return;  // It has no plan.
  const float elapsed = speed * (unscaled ? unscaledFrameTime() : frameTime());
  // Until a parameter or the state changes, a machine at rest only counts the time.
  if (resting_) {
    if (elapsed > 0) {
      time_ += std::min<double>(elapsed, longestStep_);
      poser_->advanceFade(elapsed);
    }
    return;
  }
  if (elapsed > 0) {
    if (!exitsKnown_ || !openExits_.empty()) takeTransition();
    const AnimationPlan::State& state = plan->states[stateIndex()];
    time_ += std::min<double>(elapsed, kMostLapsPerFrame * state.seconds);
    poser_->advanceFade(elapsed);
    if (!state.events.empty()) sendDueEvents();
  }
  const AnimationPlan::State& state = plan->states[stateIndex()];
  const bool still = poser_->restsIn(state);
  if (!still && object().active()) poser_->show(state, clipTime(state, time_, laps_));
  resting_ = still && exitsKnown_ && openExits_.empty() && state.events.empty();
  if (resting_) longestStep_ = kMostLapsPerFrame * state.seconds;
}

}  // namespace platform
