// The kick door's handlers: the kick, the opening and the clearing of its boards.
#include "level/cua_dap.h"

#include "core/audio_plus.h"
#include "core/main_events_log.h"
#include "hero/zekri_movement_script.h"
#include "level/gadget_kit.h"
#include "platform/describe.h"

namespace game {

// Opening takes two stages. ActiveNow claims the door and hands it to the hero's DapCua, while
// DoIt opens it and has RemoveCollider switch off the blocking shapes Delay seconds later.
COMPONENT(CuaDap) {
  FIELDS(Delay);
  REQUIRED(Anim, coll, woodColl);
  STATE(mainEvent, player, opened, activeed, cleared);
  OPERATIONS(OpenRequest, ActiveNow, DoIt, RemoveCollider);
}

void CuaDap::onStart() {
  mainEvent = MainEventsLog::Instance();
  player = ZekriMovementScript::Instance();
}

void CuaDap::onStep() {
  // Idle until RemoveCollider has run; from then on both shapes are held off at every step.
  if (!cleared) return;
  keepShapeOff(coll);
  keepShapeOff(woodColl);
}

void CuaDap::onTriggerStay(Shape& other) {
  if (!kickTakesIn(other, opened, activeed, *player, object())) return;
  activeed = true;
  ActiveNow();
}

void CuaDap::onTriggerExit(Shape& other) { kickTriggerLeft(other, opened, activeed, *mainEvent, object()); }

void CuaDap::OpenRequest() { mainEvent->ActiveIn(object()); }

void CuaDap::ActiveNow() {
  // A hero who is hurt or turned away gets no kick, and opened stays false.
  if (opened || !heroFaces(*player, object()) || player->isHurt) return;
  // Set before the kick, so a second call during it returns above.
  opened = true;
  player->DapCua(object());
}

void CuaDap::DoIt() {
  releaseActionButton(*mainEvent, object());
  Anim->fire("Open");
  // The trigger's shape goes at once, though the door still blocks for Delay.
  disableOwnShape(object());
  AudioPlus::Instance()->DapCua();
  callAfter("RemoveCollider", Delay);
}

void CuaDap::RemoveCollider() {
  cleared = true;
  coll->setEnabled(false);
  woodColl->setEnabled(false);
}

}  // namespace game
