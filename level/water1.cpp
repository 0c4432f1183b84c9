// Water: the hero swims in it and cannot throw stars.
#include "level/water1.h"

#include "hero/zekri_movement_script.h"
#include "platform/describe.h"

namespace game {

COMPONENT(Water1) {}

// The hero has several shapes: he is in the water from the first one's entry to the last one's exit.
void Water1::onTriggerEnter(Shape& other) {
  const Ref<ZekriMovementScript> hero = other.object().get<ZekriMovementScript>();
  if (!hero || ++heroShapesInside > 1) return;
  hero->canFi = false;
  hero->Swimming = true;
}

void Water1::onTriggerExit(Shape& other) {
  const Ref<ZekriMovementScript> hero = other.object().get<ZekriMovementScript>();
  if (!hero || heroShapesInside == 0 || --heroShapesInside > 0) return;
  hero->Swimming = false;
  hero->canFi = true;
}

}  // namespace game
