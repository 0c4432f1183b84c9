// The kicked lever with several targets: the kick, its turn and the signal to each.
#include "level/cua_dap_can_gat_nhieu_target.h"

#include "core/main_events_log.h"
#include "hero/zekri_movement_script.h"
#include "level/gadget_kit.h"
#include "platform/describe.h"

namespace game {

// The kick and its effect are separate steps: ActiveNow claims the lever and starts the hero's
// kick, and DoIt turns it and signals the targets. opened closes the way to a second kick through
// ActiveNow.
COMPONENT(CuaDapCanGatNhieuTarget) {
  REQUIRED(animCanGat);
  FIELDS(MovingObject);
  STATE(mainEvent, player, opened, activeed);
  OPERATIONS(OpenRequest, ActiveNow, DoIt);
}

void CuaDapCanGatNhieuTarget::onStart() {
  mainEvent = MainEventsLog::Instance();
  player = mainEvent->ZekriMovScript;
}

void CuaDapCanGatNhieuTarget::onTriggerStay(Shape& other) {
  if (!kickTakesIn(other, opened, activeed, *player, object())) return;
  activeed = true;
  ActiveNow();
}

void CuaDapCanGatNhieuTarget::onTriggerExit(Shape& other) { kickTriggerLeft(other, opened, activeed, *mainEvent, object()); }

void CuaDapCanGatNhieuTarget::OpenRequest() { mainEvent->ActiveIn(object()); }

void CuaDapCanGatNhieuTarget::ActiveNow() {
  // Being in the air doesn't prevent this kick; only a used lever or a hurt hero does.
  if (opened || player->isHurt) return;
  opened = true;
  turnHeroToward(*player, object());
  player->DapCua(object());
}

void CuaDapCanGatNhieuTarget::DoIt() {
  animCanGat->fire(leverTurn(*player, object()));
  // Empty entries are skipped, and an object listed twice is signalled twice. With no targets the
  // lever still turns and is used up.
  for (const Ref<Object>& target : MovingObject)
    if (target) target->send("DiChuyen");
  disableOwnShape(object());
  // Repeats what ActiveNow sets, for the case where DoIt is called without it.
  opened = true;
  mainEvent->DapCanGat();
  releaseActionButton(*mainEvent, object());
}

}  // namespace game
