// The leapers' plain leaves: the launch angle, the launch, the level's floor and the swap of the points.
#include "enemies/common/leap_kit.h"

#include <algorithm>
#include <limits>

#include "platform/scene.h"

namespace game::kit {

// With gocBan 60, a dir of (-1, 0) gives 120; every other dir keeps 60.
float leapAngle(float gocBan, Vec2 dir) { return dir == Vec2{-1, 0} ? 180 - gocBan : gocBan; }

void launch(Object& self, Body& body, Object& jumpDir, float angle, float force) {
  jumpDir.setRotation(Rotation::aboutZ(angle));
  // Reads the axis just turned, so the rotation must come first. This replaces the old velocity,
  // making `force` a speed independent of mass.
  body.setVelocity(jumpDir.right().xy() * force);
  self.setLayer(kLeapingLayer);
}

float levelFloor() {
  float lowest = std::numeric_limits<float>::max();
  for (const Ref<Shape>& shape : findAllByType<Shape>())
    if (shape->enabled() && !shape->trigger()) lowest = std::min(lowest, shape->bounds().y);
  // Untouched max means no enabled solid shape: the ground then counts as 0, giving -10.
  return lowest == std::numeric_limits<float>::max() ? -kBelowLevel : lowest - kBelowLevel;
}

bool isKillZone(const Object& other) { return other.tag() == "KillZone"; }

void swapInnerPoint(Ref<Object>& target, const Ref<Object>& inL, const Ref<Object>& inR) {
  // The else matters: two separate ifs would swap inL straight back.
  if (target == inL)
    target = inR;
  else if (target == inR)
    target = inL;
}

}  // namespace game::kit
