// A one-shot trigger volume that shows objects a moment after the hero walks in, and then goes.
#include "level/trigger_hien.h"

#include "platform/describe.h"

namespace game {

COMPONENT(TriggerHien) {
  FIELDS(HienOBJ, Delay);
  OPERATIONS(Hien);
}

void TriggerHien::onTriggerEnter(Shape& other) {
  if (!isHero(other) || !isArmed(object())) return;
  setArmed(object(), false);
  callAfter("Hien", Delay);
}

void TriggerHien::Hien() {
  showAll(HienOBJ, true);
  object().destroy();
}

}  // namespace game
