// The kicked lever's handlers: the kick, its turn and its one mover set going.
#include "level/cua_dap_can_gat.h"

#include "core/main_events_log.h"
#include "hero/zekri_movement_script.h"
#include "level/cua_dap_di_chuyen.h"
#include "level/gadget_kit.h"
#include "platform/describe.h"

namespace game {

// The trigger or a direct call leads to ActiveNow, which claims the lever, turns the hero to it
// and starts his kick. DoIt is the effect: it turns the lever, starts the mover and gives up the
// action button.
COMPONENT(CuaDapCanGat) {
  REQUIRED(animCanGat, MovingDoor);
  STATE(mainEvent, player, opened, activeed);
  OPERATIONS(OpenRequest, ActiveNow, DoIt);
}

void CuaDapCanGat::onStart() {
  mainEvent = MainEventsLog::Instance();
  player = mainEvent->ZekriMovScript;
}

void CuaDapCanGat::onTriggerStay(Shape& other) {
  if (!kickTakesIn(other, opened, activeed, *player, object())) return;
  activeed = true;
  ActiveNow();
}

void CuaDapCanGat::onTriggerExit(Shape& other) { kickTriggerLeft(other, opened, activeed, *mainEvent, object()); }

void CuaDapCanGat::OpenRequest() { mainEvent->ActiveIn(object()); }

void CuaDapCanGat::ActiveNow() {
  // Unlike a door, the lever doesn't ask which way the hero faces, since he is turned below, but
  // he must stand on the ground.
  if (opened || !player->IsGrounded || player->isHurt) return;
  opened = true;
  turnHeroToward(*player, object());
  player->DapCua(object());
}

void CuaDapCanGat::DoIt() {
  animCanGat->fire(leverTurn(*player, object()));
  MovingDoor->DiChuyen();
  disableOwnShape(object());
  // Set here as well, so a lever worked by DoIt alone also counts as used.
  opened = true;
  mainEvent->DapCanGat();
  releaseActionButton(*mainEvent, object());
}

}  // namespace game
