// Tweens: the authored component and the ones started from code.
#include "platform/tween.h"

#include "platform/clock.h"
#include "platform/describe.h"

namespace platform {

ENUM(Easing, "Linear", "QuadIn", "QuadOut", "QuadInOut", "SineIn", "SineOut", "SineInOut", "BackOut");
ENUM(Tween::Kind, "Move", "Rotate", "Scale", "Fade", "Path");
ENUM(Tween::Loop, "None", "Restart", "BackAndForth");

float ease(Easing easing, float share) {
  if (!(share > 0)) return 0;
  if (share >= 1) return 1;
  constexpr float kOvershoot = 1.7f;  // About a tenth past the end.
  const float left = 1 - share;
  switch (easing) {
    case Easing::Linear: break;
    case Easing::QuadIn: return share * share;
    case Easing::QuadOut: return 1 - left * left;
    case Easing::QuadInOut: return share < 0.5f ? 2 * share * share : 1 - 2 * left * left;
    case Easing::SineIn: return 1 - std::cos(toRadians(90 * share));
    case Easing::SineOut: return std::sin(toRadians(90 * share));
    case Easing::SineInOut: return (1 - std::cos(toRadians(180 * share))) / 2;
    case Easing::BackOut: return 1 - left * left * ((kOvershoot + 1) * left - kOvershoot);
  }
  return share;
}

namespace {

// Sums of frame times are inexact; a tween ends this much early rather than a frame late.
constexpr double kSlack = 1e-5;

// std::fmod(laps, length), without its cost for laps within two lengths, where one subtraction is exact.
double lapped(double laps, double length) {
  if (laps >= 0 && laps < length) return laps;
  if (laps >= length && laps < 2 * length) return laps - length;
  return std::fmod(laps, length);
}

// The point that share of the route's length along it. A share past 1 goes on along the last stretch.
Vec3 pointAlong(const std::vector<Vec3>& route, float share) {
  if (share == 1) return route.back();
  float length = 0;
  for (std::size_t i = 1; i < route.size(); ++i) length += (route[i] - route[i - 1]).length();
  float left = length * share;
  for (std::size_t i = 1; i < route.size(); ++i) {
    const Vec3 stretch = route[i] - route[i - 1];
    const float size = stretch.length();
    if (size > 0 && (left <= size || i + 1 == route.size())) return route[i - 1] + stretch * (left / size);
    left -= size;
  }
  return route.back();
}

Component* firstWithColor(const Object& object) {
  for (const auto& component : object.components())
    if (!component->info().isA(classOf<Tween>()) && component->fieldNamed<Color>("color"))
      return component.get();
  return nullptr;
}

Ref<Tween> firstTween(const Object& object, bool path) {
  for (const Ref<Tween>& tween : object.all<Tween>())
    if ((tween->kind == Tween::Kind::Path) == path) return tween;
  return {};
}

// Counts off the time of a tween that was started from code.
class Countdown {
 public:
  void start(float seconds) {
    seconds_ = seconds;
    elapsed_ = 0;
    running_ = true;
  }
  bool running() const { return running_; }
  // The share of the time that has passed after this frame. At 1 it stops running.
  float advance() {
    elapsed_ += frameTime();
    running_ = elapsed_ + kSlack < seconds_;
    return running_ ? static_cast<float>(elapsed_ / seconds_) : 1;
  }

 private:
  float seconds_ = 0;
  double elapsed_ = 0;
  bool running_ = false;
};

// These two stay on their object, to serve its next tween.
struct RunningValueChange : Component {
  ValueChange change;
  Countdown countdown;

  void onAnimate() override {
    if (!countdown.running()) return;
    const float value = std::lerp(change.from, change.to, ease(change.easing, countdown.advance()));
    if (countdown.running()) return object().sendExpectingReceiver(change.onValue, value);
    const ValueChange ended = change;  // The receiver may start the next one.
    object().sendExpectingReceiver(ended.onValue, value);
    if (!ended.onDone.empty()) object().send(ended.onDone);
  }
};

struct RunningPathMove : Component {
  PathMove move;
  Countdown countdown;

  void onAnimate() override {
    if (!countdown.running()) return;
    object().setPosition(pointAlong(move.points, ease(move.easing, countdown.advance())));
    if (countdown.running()) return;
    const PathMove ended = std::move(move);  // The receiver may start the next one.
    if (ended.receiver) ended.receiver->send(ended.onDone);
  }
};

COMPONENT(RunningValueChange) {}
COMPONENT(RunningPathMove) {}

}  // namespace

void tweenValue(Object& receiver, ValueChange change) {
  Ref<RunningValueChange> running;
  for (const Ref<RunningValueChange>& earlier : receiver.all<RunningValueChange>())
    if (earlier->change.onValue == change.onValue) running = earlier;
  if (!running) running = receiver.add<RunningValueChange>();
  running->countdown.start(change.seconds);
  running->change = std::move(change);
}

void moveAlongPath(Object& mover, PathMove move) {
  if (move.ontoFirstPoint || move.points.empty()) move.points.insert(move.points.begin(), mover.position());
  Ref<RunningPathMove> running = mover.get<RunningPathMove>();
  if (!running) running = mover.add<RunningPathMove>();
  running->countdown.start(move.seconds);
  running->move = std::move(move);
}

COMPONENT(Tween) {
  FIELDS(kind, offset, degrees, scale, color, points, seconds, easing, loop, playsAtOnce, timeScale,
         removedWhenDone);
  STATE(playing_);
  OPERATIONS(play, playBackward, rewind, restart);
}

Ref<Tween> pathTweenOn(const Object& object) { return firstTween(object, true); }
Ref<Tween> valueTweenOn(const Object& object) { return firstTween(object, false); }

std::string Tween::problem() const {
  if (seconds <= 0) return "\"seconds\" must be above 0";
  if (kind == Kind::Path && points.empty()) return "a path needs \"points\"";
  if (kind == Kind::Fade && !firstWithColor(object()))
    return "the object has no component with a \"color\" to fade";
  return {};
}

void Tween::onCreate() {
  if (playsAtOnce) play();
}

void Tween::play() {
  playing_ = true;
  backward_ = false;
}

void Tween::playBackward() { playing_ = backward_ = true; }

void Tween::rewind() {
  playing_ = false;
  laps_ = 0;
  if (beginning_) show(0);
}

void Tween::restart() {
  rewind();
  play();
}

void Tween::onAnimate() {
  if (!playing_) return;
  if (!beginning_) noteBeginning();
  const double laps = static_cast<double>(frameTime()) * std::max(0.f, timeScale) / seconds;
  show(ease(easing, advance(backward_ ? -laps : laps)));
  if (!playing_ && !backward_ && removedWhenDone) removeFromObject();
}

void Tween::noteBeginning() {
  tinted_ = firstWithColor(object());
  tint_ = tinted_ ? tinted_->fieldNamed<Color>("color") : nullptr;
  beginning_ = {object().localPosition(), object().localScale(), object().localRotation(),
                tint_ ? *tint_ : Color()};
  route_ = {beginning_->position};
  for (Vec2 point : points) route_.push_back(beginning_->position + point);
}

// Gives the share of the way from the beginning to the end. Going backward always ends at the beginning.
float Tween::advance(double by) {
  laps_ += by;
  if (backward_ ? laps_ <= kSlack : loop == Loop::None && laps_ + kSlack >= 1) {
    playing_ = false;
    laps_ = backward_ ? 0 : 1;
  } else if (loop != Loop::None) {
    laps_ = lapped(laps_, loop == Loop::Restart ? 1 : 2);
  }
  return static_cast<float>(laps_ > 1 ? 2 - laps_ : laps_);
}

void Tween::show(float share) {
  const Beginning& from = *beginning_;
  switch (kind) {
    case Kind::Move: return object().setLocalPosition(from.position + offset * share);
    case Kind::Rotate: return object().setLocalRotation(from.rotation * Rotation::aboutZ(degrees * share));
    case Kind::Scale: return object().setLocalScale(from.scale + (scale - from.scale.xy()) * share);
    case Kind::Path: return object().setLocalPosition(pointAlong(route_, share));
    case Kind::Fade:
      if (tinted_) *tint_ = blend(from.color, color, share);
  }
}

}  // namespace platform
