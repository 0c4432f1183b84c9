// Writes a plan's tracks to the objects and components that they name.
#pragma once

#include <string>
#include <vector>

#include "platform/animation/plan.h"

namespace platform {

class Poser {
 public:
  // What the channels hold now is what they go back to.
  Poser(const AnimationPlan& plan, Object& animated);

  // Names the first channel that leads nowhere from that object; empty when there is none.
  static std::string problem(const AnimationPlan& plan, Object& animated);

  // What is shown from now on is reached from the present pose over that time.
  void beginFade(float seconds);
  void advanceFade(float seconds) { fadeTime_ += seconds; }
  void show(const AnimationPlan::State& state, float time);
  // Showing that state again would write nothing: it was the last shown, and it keys nothing.
  bool restsIn(const AnimationPlan::State& state) const {
    return &state == settledIn_ && state.keyed.empty();
  }

 private:
  struct Target {
    Target(const Channel& channel, Object& animated);
    bool exists() const { return channel->type ? bool(component) : bool(object); }
    TrackValue read() const;
    void write(const TrackValue& value);
    // The same for the value of a key that is held: that is mostly there already.
    void hold(const TrackValue& value);
    TrackValue fadedTo(TrackValue value, float share) const;
    Rotation turnedTo(float degrees);

    const Channel* channel;
    Ref<Object> object;
    Ref<Component> component;
    TrackValue rest, fadeStart;
    Rotation tilt;  // The authored rotation without its turn about z.
    // The last rotation written and its turn about z, worked out again only for another angle.
    Rotation turned;
    float turnedDegrees = 0;
    bool turnedKnown = false;
    bool written = false;  // And not yet put back to rest.
  };

  void showTarget(std::size_t channel, const AnimationPlan::State& state, float time, bool fading,
                  float share);

  std::vector<Target> targets_;  // By channel.
  float fadeSeconds_ = 0, fadeTime_ = 0;
  // The state last shown, when every target written then is one it keys: showing it again touches
  // only those.
  const AnimationPlan::State* settledIn_ = nullptr;
};

}  // namespace platform
