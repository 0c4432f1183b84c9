// A one-shot trigger volume that sends "Active" to its targets, such as the gate that closes an arena.
#include "level/trigger_active.h"

#include "platform/describe.h"

namespace game {

COMPONENT(TriggerActive) { FIELDS(activeOBJ); }

void TriggerActive::onTriggerEnter(Shape& other) {
  if (!isHero(other) || !isArmed(object())) return;
  for (const Ref<Object>& target : activeOBJ)
    if (isAlive(target)) target->send("Active");
  setArmed(object(), false);
}

}  // namespace game
