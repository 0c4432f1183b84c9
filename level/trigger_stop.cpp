// A one-shot trigger volume that lets go of the hero's run, so that he stops where it stands.
#include "level/trigger_stop.h"

#include "hero/zekri_movement_script.h"
#include "platform/describe.h"

namespace game {

COMPONENT(TriggerStop) {}

void TriggerStop::onTriggerEnter(Shape& other) {
  if (!isHero(other) || !isArmed(object())) return;
  setArmed(object(), false);
  ZekriMovementScript::Instance()->StopMove();
}

}  // namespace game
