// The electric machine.
#include "level/trap_may.h"

#include "core/main_events_log.h"
#include "hero/zekri_movement_script.h"
#include "level/trap_kit.h"
#include "platform/describe.h"
#include "platform/physics.h"

namespace game {

// Waits out `delay` before switching its animation on, then casts a ray straight down from
// StartPoint on each frame while `danger` is set and sends a struck hero "ZekriBiSetGiat". Giat
// and StopGiat, called by name, raise and clear that flag.
COMPONENT(TrapMay) {
  REQUIRED(StartPoint);
  FIELDS(delay);
  STATE(danger, anim, player, mainEvent);
  OPERATIONS(StartDelay, Giat, StopGiat);
}

void TrapMay::onStart() {
  anim = object().get<AnimationMachine>();
  if (const Ref<Object> hub = findByTag("MainEventLog")) mainEvent = hub->get<MainEventsLog>();
  if (mainEvent) player = mainEvent->ZekriMovScript;
  if (!anim || !player) {
    logError(whereabouts(),
             ": needs an \"AnimationMachine\" of its own and a hub tagged \"MainEventLog\" with a ",
             "hero; the machine stays off");
    return setEnabled(false);
  }
  // Held off until StartDelay runs, so `delay` shifts this machine's beats against those of
  // others.
  anim->setEnabled(false);
  callAfter("StartDelay", delay);
}

void TrapMay::StartDelay() { anim->setEnabled(true); }

void TrapMay::Giat() {
  // onStart takes player from mainEvent, so a set player means mainEvent was found too.
  if (!player || !traps::nearAlongX(object().position().x, player->object().position().x, kNear)) return;
  danger = true;
  mainEvent->SetGiat(object().position());
}

void TrapMay::StopGiat() { danger = false; }

void TrapMay::onFrame() {
  if (!danger) return;
  const std::optional<Hit> hit = castRay(StartPoint->position().xy(), {0, -1}, kWholeWorld);
  if (hit && hit->tag() == "Player") hit->object().send("ZekriBiSetGiat");
}

}  // namespace game
