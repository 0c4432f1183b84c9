// Shared steps of the older guards and the bomb thrower: the hub by its tag, beheading, turning back,
// and the lob's speed search.
#pragma once

#include <functional>

#include "core/game.h"

namespace game {

class MainEventsLog;

namespace kit {

// The hub found through its object's tag "MainEventLog", as the older enemies do; empty without one.
Ref<MainEventsLog> hubByTag();

// A sword kill's look: the neck sprays (if there is one) and the head goes (if there is one), unless
// another beheading came within 0.5 s; then plain blood at the enemy.
void beheadOrBleed(const Object& self, const Ref<Object>& neck, const Ref<Object>& head);

// Turning back: heading for one inner point, head for the other; any other target stays.
Ref<Object> otherInnerPoint(const Ref<Object>& target, const Ref<Object>& inL, const Ref<Object>& inR);

// The launch speed of a lob from `fromX` toward `farX` (the far end of the reach): the first of `step`,
// 2 × `step`, ... whose landing x, as `landingX` predicts it, reaches the hero's x or the far end, and
// `most` when none does before. 0 when the launch point already lies at or past the far end.
float lobSpeed(float fromX, float farX, float heroX, bool towardLeft, float most, float step,
               const std::function<float(float speed)>& landingX);

}  // namespace kit
}  // namespace game
