// Writing a plan's tracks to the fields they name.
#include "platform/animation/poser.h"

#include <bit>
#include <cstdint>

#include "platform/animation/keys.h"
#include "platform/log.h"

namespace platform {
namespace {

using What = Channel::What;

// What cannot glide stays at `from`.
TrackValue mix(const TrackValue& from, const TrackValue& to, float share) {
  // Both values come from the same channel and hold the same alternative; std::get would throw
  // otherwise.
  if (const float* start = std::get_if<float>(&from)) return blend(*start, std::get<float>(to), share);
  if (const Vec2* start = std::get_if<Vec2>(&from)) return blend(*start, std::get<Vec2>(to), share);
  if (const Color* start = std::get_if<Color>(&from)) return blend(*start, std::get<Color>(to), share);
  // valueAt moves on to the next key only when its time is reached, so a switch or sprite changes
  // exactly there.
  return from;
}

// Unlike Rotation::angle(), the same whether or not the object is also turned about x and y.
float turnAboutZ(Rotation rotation) { return -rotation.inverse().angle(); }

}  // namespace

// Keeps a pointer into the plan's channels, so the plan must outlive the target and its list must
// not move.
Poser::Target::Target(const Channel& channel, Object& animated)
    : channel(&channel), object(animated.find(channel.path)) {
  if (object && channel.type) component = object->component(*channel.type);
  if (!exists()) return;
  rest = fadeStart = read();
  // Multiplying by the opposite turn on the right takes the z part out, and turnedTo puts another
  // angle in the same place.
  tilt = object->localRotation() * Rotation::aboutZ(-turnAboutZ(object->localRotation()));
}

TrackValue Poser::Target::read() const {
  switch (channel->what) {
    case What::Position: return object->localPosition().xy();
    case What::Rotation: return turnAboutZ(object->localRotation());
    case What::Scale: return object->localScale().xy();
    case What::Active: return object->switchedOn();
    case What::Enabled:
    case What::Field: break;
  }
  // The blank was chosen to match the field's type, so the cast in the visit names the type really
  // stored there.
  const void* field = channel->field->in(component.get());
  return std::visit([field]<class T>(const T&) { return TrackValue(*static_cast<const T*>(field)); },
                    channel->blank);
}

void Poser::Target::write(const TrackValue& value) {
  switch (channel->what) {
    // Tracks hold only x and y; z is passed back as the object has it now.
    case What::Position: return object->setLocalPosition({std::get<Vec2>(value), object->localPosition().z});
    case What::Rotation: return object->setLocalRotation(turnedTo(std::get<float>(value)));
    case What::Scale: return object->setLocalScale({std::get<Vec2>(value), object->localScale().z});
    case What::Active: return object->setActive(std::get<bool>(value));
    case What::Enabled: return component->setEnabled(std::get<bool>(value));
    case What::Field: break;
  }
  void* field = channel->field->in(component.get());
  std::visit([field]<class T>(const T& held) { *static_cast<T*>(field) = held; }, value);
}

// Leaves out the setter only where it would neither store other bits nor tell anyone.
void Poser::Target::hold(const TrackValue& value) {
  const Object* held = object.get();
  if (channel->type ? !component : !held) return;
  // Set ahead of the early returns: a value that was already there still counts as shown, and must
  // go back to rest once a state no longer keys it.
  written = true;
  switch (channel->what) {
    case What::Position:
      if (const Vec3 now = held->localPosition(); Vec3(*std::get_if<Vec2>(&value), now.z) == now) return;
      break;
    case What::Rotation:
      // Asks for the same angle and also for an object still turned as last written, since other
      // code may have turned it since. Bits are compared because 0 and -0 are equal under ==.
      if (turnedKnown &&
          std::bit_cast<std::uint32_t>(*std::get_if<float>(&value)) ==
              std::bit_cast<std::uint32_t>(turnedDegrees) &&
          turned == held->localRotation() && sameBits(turned, held->localRotation()))
        return;
      break;
    case What::Active:
      if (held->switchedOn() == *std::get_if<bool>(&value)) return;
      break;
    // Scale, Enabled and Field are written each time.
    default: break;
  }
  write(value);
}

// Gives the full rotation for an absolute angle about z, not one added to the present angle.
Rotation Poser::Target::turnedTo(float degrees) {
  if (!turnedKnown || std::bit_cast<std::uint32_t>(degrees) != std::bit_cast<std::uint32_t>(turnedDegrees)) {
    turned = tilt * Rotation::aboutZ(degrees);
    turnedDegrees = degrees;
    turnedKnown = true;
  }
  return turned;
}

// Switches and sprites change as soon as the fade begins, and a rotation takes the short way round.
TrackValue Poser::Target::fadedTo(TrackValue value, float share) const {
  if (std::holds_alternative<bool>(value) || std::holds_alternative<Sprite>(value)) return value;
  if (channel->what == What::Rotation) {
    const float start = std::get<float>(fadeStart);
    // The remainder lies within -180 to 180: from 350 to 10 the difference of -340 becomes 20, so
    // the fade runs from 350 to 370.
    value = start + std::remainder(std::get<float>(value) - start, 360.f);
  }
  return mix(fadeStart, value, share);
}

// Targets follow the order of the plan's channels, so one index serves both lists.
Poser::Poser(const AnimationPlan& plan, Object& animated) {
  for (const Channel& channel : plan.channels) targets_.emplace_back(channel, animated);
}

std::string Poser::problem(const AnimationPlan& plan, Object& animated) {
  // Building a Target does the same lookup as the constructor. Where the object was found but the
  // target is missing, `type` cannot be null, since a channel without one needs only the object.
  for (const Channel& channel : plan.channels)
    if (const Target target(channel, animated); !target.exists())
      return joinText("the track \"", channel.name, "\" finds no ",
                      target.object ? channel.type->name : "object");
  return {};
}

void Poser::beginFade(float seconds) {
  fadeSeconds_ = seconds;
  fadeTime_ = 0;
  if (seconds == 0) return;
  // Reads what the objects hold now rather than a key, so a fade begun during another starts from
  // the half-mixed pose.
  for (Target& target : targets_)
    if (target.exists()) target.fadeStart = target.read();
}

void Poser::show(const AnimationPlan::State& state, float time) {
  // beginFade(0) leaves both at 0, which counts as no fade and avoids dividing by 0.
  const bool fading = fadeTime_ < fadeSeconds_;
  const float share = fading ? fadeTime_ / fadeSeconds_ : 1;
  // The others are neither keyed nor left to put back to rest.
  if (&state == settledIn_) {
    for (std::size_t channel : state.keyed) {
      // Past its last key, or with only one, a track holds that key's value.
      const std::vector<AnimationPlan::Key>& keys = state.tracks[channel];
      // valueAt would give the same value, but this needs no search and lets `hold` leave out the
      // setter. During a fade the value still moves, so the full path is taken.
      if (!fading && (keys.size() == 1 || time >= keys.back().time))
        targets_[channel].hold(keys.back().value);
      else
        showTarget(channel, state, time, fading, share);
    }
    return;
  }
  bool settled = true;
  for (std::size_t channel = 0; channel < targets_.size(); ++channel) {
    showTarget(channel, state, time, fading, share);
    // A target that is written but not keyed is still fading back to rest, so the next frame must
    // visit it too.
    settled &= !targets_[channel].written || !state.tracks[channel].empty();
  }
  settledIn_ = settled ? &state : nullptr;
}

void Poser::showTarget(std::size_t channel, const AnimationPlan::State& state, float time, bool fading,
                       float share) {
  Target& target = targets_[channel];
  const bool keyed = !state.tracks[channel].empty();
  // A channel that this state does not key and no earlier one left written is not touched, so
  // other code may set it.
  if (!(keyed || target.written) || !target.exists()) return;
  const TrackValue value = keyed ? valueAt(state.tracks[channel], time, mix) : target.rest;
  // An unkeyed target stays marked during the fade. The first showing after it writes the rest
  // value in full and clears the mark.
  target.written = keyed || fading;
  target.write(fading ? target.fadedTo(value, share) : value);
}

}  // namespace platform
