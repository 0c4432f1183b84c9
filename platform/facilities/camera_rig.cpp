// The camera rig: following, the follow window, and shaking.
#include "platform/camera_rig.h"

#include "platform/clock.h"
#include "platform/describe.h"
#include "platform/drawing.h"
#include "platform/log.h"

namespace platform {
namespace {

// How far the rig moves along one axis in a step, for a target that far from the window's centre.
float catchUp(float fromCentre, float windowSize, float smoothness) {
  // Only the part beyond half the window counts, with its sign kept: in a window 4 wide, a target
  // 5 to the left gives -3 and one 1.5 away gives 0.
  const float outside =
      std::copysign(std::max(0.f, std::abs(fromCentre) - std::abs(windowSize) / 2), fromCentre);
  // The smoothness is a time in seconds after which about 37% of the distance is left. At 0 or
  // below the rig catches up in one step.
  return smoothness > 0 ? outside * (1 - std::exp(-kStepTime / smoothness)) : outside;
}

}  // namespace

COMPONENT(FollowWindow) { FIELDS(rect); }
COMPONENT(CameraRig) { FIELDS(target, offset, smoothnessX, smoothnessY, followsX, followsY); }

void CameraRig::onStart() {
  window_ = object().get<FollowWindow>();
  camera_ = object().inChildren<Camera>();
  if (!target) return;
  // The rig begins right on its target, without regard to the window or the smoothness, so the
  // view does not glide in from where the object was placed.
  const Vec2 goal = target->position().xy() + offset;
  const Vec3 here = object().position();
  object().setPosition({followsX ? goal.x : here.x, followsY ? goal.y : here.y, here.z});
}

// Like the window's own rectangle, but in world units.
Rect CameraRig::windowInWorld() const {
  // An empty window has no slack, so the target is then followed from its exact position.
  if (!window_ || !camera_) return {};
  const float height = 2 * camera_->halfHeight, width = height * camera_->aspect();
  // The rectangle is in shares of the view: with a half height of 5 and an aspect of 1.6, a width
  // of 0.25 becomes 4 units. Its x and y shift the window's centre, not a corner.
  const Rect& shares = window_->rect;
  return {shares.x * width, shares.y * height, shares.width * width, shares.height * height};
}

void CameraRig::onStep() {
  if (!target) return;
  const Rect window = windowInWorld();
  const Vec2 away = target->position().xy() + offset - object().position().xy();
  object().moveBy({followsX ? catchUp(away.x - window.x, window.width, smoothnessX) : 0,
                   followsY ? catchUp(away.y - window.y, window.height, smoothnessY) : 0, 0});
}

RECORD(ShakePreset) { FIELDS(strength, frequency, seconds); }

COMPONENT(CameraShake) {
  FIELDS(presets, constantPresets);
  STATE(lastPreset_);
  OPERATIONS(play, startConstant, stopConstant);
}

std::string CameraShake::problem() const {
  const Ref<Camera> camera = object().inChildren<Camera>();
  return camera && &camera->object() != &object() ? "" : "the Camera to shake must be on a child object";
}

void CameraShake::onCreate() {
  view_ = object().inChildren<Camera>()->object();
  // Each frame places the view from this one resting position, so shakes never add up to a lasting
  // drift.
  rest_ = view_->localPosition();
}

void CameraShake::onDisable() {
  running_.clear();
  constant_.reset();
  if (view_) view_->setLocalPosition(rest_);
}

bool CameraShake::hasPreset(int number) const { return number >= 0 && number < std::ssize(presets); }

std::optional<CameraShake::Shake> CameraShake::begin(const std::vector<ShakePreset>& list, int number) {
  // The preset is copied, so what is changed on a running shake leaves the list as it was. The
  // random phases keep repeated shakes from swinging alike.
  if (number >= 0 && number < std::ssize(list))
    return Shake{number, list[number], {random_.nextFloat(0, 1), random_.nextFloat(0, 1)}};
  logError(whereabouts(), ": there is no ", &list == &presets ? "preset " : "constant preset ", number);
  return std::nullopt;
}

void CameraShake::play(int number) {
  const std::optional<Shake> shake = begin(presets, number);
  if (!shake) return;
  // Playing a preset again replaces its earlier run instead of adding to it, while different
  // presets add up. A number that does not exist has returned above and disturbs nothing.
  std::erase_if(running_, [number](const Shake& earlier) { return earlier.number == number; });
  running_.push_back(*shake);
  lastPreset_ = number;
}

void CameraShake::startConstant(int number) {
  const std::optional<Shake> shake = begin(constantPresets, number);
  if (!shake) return;
  constant_ = shake;
  constant_->fading = false;
}

void CameraShake::stopConstant(float seconds) {
  if (!constant_) return;
  constant_->fading = true;
  // From now on the copied preset's time is the length of the fade; at 0 the shake ends at its
  // next advance.
  constant_->preset.seconds = seconds;
}

Vec2 CameraShake::Shake::advance(float seconds) {
  // The axes swing at different rates, so that the view does not go round in circles.
  constexpr float kRateOfY = 1.31f;
  // Phases count whole swings: at a frequency of 2, a frame of 0.1 seconds adds 0.2 to x and 0.262
  // to y. Only the fraction is kept, so precision does not fade in a long shake.
  phase += Vec2{1, kRateOfY} * (preset.frequency * seconds);
  phase = {std::fmod(phase.x, 1.f), std::fmod(phase.y, 1.f)};
  // The level falls evenly: a preset of 0.5 seconds loses 0.2 in a frame of 0.1. Stopping at
  // exactly 0 matters, as onAnimate() finds finished shakes by that value.
  if (fading) level = preset.seconds > 0 ? std::max(0.f, level - seconds / preset.seconds) : 0;
  return Vec2{preset.strength.x * std::sin(toRadians(360 * phase.x)),
              preset.strength.y * std::sin(toRadians(360 * phase.y))} *
         level;
}

void CameraShake::onAnimate() {
  Vec2 thrown;
  // While no time passes, the shakes keep their state but the view sits at rest.
  if (const float seconds = frameTime(); seconds > 0) {
    for (Shake& shake : running_) thrown += shake.advance(seconds);
    if (constant_) thrown += constant_->advance(seconds);
    std::erase_if(running_, [](const Shake& shake) { return shake.level == 0; });
    if (constant_ && constant_->level == 0) constant_.reset();
  }
  view_->setLocalPosition(rest_ + thrown);
}

}  // namespace platform
