// The trigger that wakes the flying life carrier as the hero passes.
#include "level/hp_fly.h"

#include "platform/describe.h"

namespace game {

COMPONENT(HPFly) { REQUIRED(Dragon); }

void HPFly::onTriggerEnter(Shape& other) {
  if (!isHero(other) || !isArmed(object())) return;
  setArmed(object(), false);
  Dragon->setActive(true);
}

}  // namespace game
