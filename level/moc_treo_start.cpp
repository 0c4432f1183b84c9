// The hanging start's handlers: the button offered, and withdrawn after use.
#include "level/moc_treo_start.h"

#include "core/main_events_log.h"
#include "hero/zekri_movement_script.h"
#include "level/gadget_kit.h"
#include "platform/describe.h"

namespace game {

// Offers the action button while the hero is inside the trigger. Entering passes this object to
// the hub through ActiveIn, and leaving releases the button. ActiveNow, which does nothing unless
// he is grounded, has DoIt release it after delayBung seconds.
COMPONENT(MocTreoStart) {
  FIELDS(Delay, delayBung, endPoint);
  STATE(mainEvent, activeed);
  OPERATIONS(ActiveNow, DoIt, RemoveCollider);
}

void MocTreoStart::onStart() {
  activeed = false;
  mainEvent = MainEventsLog::Instance();
}

void MocTreoStart::onTriggerEnter(Shape& other) {
  if (!isHero(other) || activeed) return;
  activeed = true;
  mainEvent->ActiveIn(object());
}

void MocTreoStart::onTriggerExit(Shape& other) {
  if (!isHero(other) || !activeed) return;
  activeed = false;
  releaseActionButton(*mainEvent, object());
  logInfo("out");
}

void MocTreoStart::ActiveNow() {
  if (ZekriMovementScript::Instance()->IsGrounded) callAfter("DoIt", delayBung);
}

// activeed stays set, so the button is not offered again until he leaves and comes back.
void MocTreoStart::DoIt() { releaseActionButton(*mainEvent, object()); }

}  // namespace game
