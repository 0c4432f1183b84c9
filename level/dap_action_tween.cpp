// The kicked lever that plays its targets' tweens.
#include "level/dap_action_tween.h"

#include "core/main_events_log.h"
#include "hero/zekri_movement_script.h"
#include "platform/tween.h"
#include "level/gadget_kit.h"
#include "platform/describe.h"

namespace game {

// A hero who can kick from inside the trigger sets off ActiveNow, which marks the lever as used,
// turns him toward it and passes it to his DapCua. DoIt is the lever's own part: it turns the
// lever, plays the tweens and gives the button back.
COMPONENT(DapActionTween) {
  REQUIRED(animCanGat);
  FIELDS(Target);
  STATE(mainEvent, player, opened, activeed);
  OPERATIONS(OpenRequest, ActiveNow, DoIt);
}

void DapActionTween::onStart() {
  mainEvent = MainEventsLog::Instance();
  player = mainEvent->ZekriMovScript;
}

// The test is repeated while he stays inside, so a hero who enters in the air or facing away still
// kicks once he lands or turns.
void DapActionTween::onTriggerStay(Shape& other) {
  if (!kickTakesIn(other, opened, activeed, *player, object())) return;
  activeed = true;
  ActiveNow();
}

void DapActionTween::onTriggerExit(Shape& other) { kickTriggerLeft(other, opened, activeed, *mainEvent, object()); }

void DapActionTween::OpenRequest() { mainEvent->ActiveIn(object()); }

void DapActionTween::ActiveNow() {
  if (opened || player->isHurt) return;
  opened = true;
  turnHeroToward(*player, object());
  player->DapCua(object());
}

void DapActionTween::DoIt() {
  animCanGat->fire(leverTurn(*player, object()));
  for (const Ref<Object>& target : Target)
    if (Ref<Tween> tween = target ? target->get<Tween>() : nullptr) tween->play();
  // opened alone would not keep the lever used, since kickTriggerLeft clears it when a shape
  // leaves.
  disableOwnShape(object());
  mainEvent->DapCanGat();
  releaseActionButton(*mainEvent, object());
}

}  // namespace game
