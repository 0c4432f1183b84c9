// A one-shot trigger volume that hides objects a moment after the hero walks in, and then goes.
#include "level/trigger_an.h"

#include "platform/describe.h"

namespace game {

COMPONENT(TriggerAn) {
  FIELDS(AnOBJ, Delay);
  OPERATIONS(An);
}

void TriggerAn::onTriggerEnter(Shape& other) {
  if (!isHero(other) || !isArmed(object())) return;
  setArmed(object(), false);
  callAfter("An", Delay);
}

void TriggerAn::An() {
  showAll(AnOBJ, false);
  object().destroy();
}

}  // namespace game
