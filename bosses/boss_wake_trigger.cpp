// The arena's wake trigger, fired once by the hero.
#include "bosses/boss_wake_trigger.h"

#include "level/gadget_kit.h"
#include "platform/describe.h"

namespace game {

COMPONENT(BossWakeTrigger) {
  FIELDS(onWake);
  STATE(woken);
}

void BossWakeTrigger::onTriggerEnter(Shape& other) {
  if (woken || !isHero(other)) return;
  woken = true;
  onWake.fire();
}

}  // namespace game
