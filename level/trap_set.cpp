// The lightning between two points.
#include "level/trap_set.h"

#include "core/main_events_log.h"
#include "hero/zekri_movement_script.h"
#include "level/trap_kit.h"
#include "platform/describe.h"
#include "platform/physics.h"

namespace game {

// Runs its animation only while the hero is within kNear along x, and in that range casts a line
// from tiaSet to target on each frame in which `danger` is set. Giat and StopGiat bracket those
// frames, and a hero struck by the line is sent "ZekriBiSetGiat".
COMPONENT(TrapSet) {
  REQUIRED(tiaSet, target);
  FIELDS(layer, active);
  STATE(danger, mainEvent, player, anim);
  OPERATIONS(Giat, StopGiat);
}

void TrapSet::onStart() {
  mainEvent = MainEventsLog::Instance();
  if (mainEvent) player = mainEvent->ZekriMovScript;
  anim = object().get<AnimationMachine>();
  if (!anim || !player) {
    logError(whereabouts(), ": needs an \"AnimationMachine\" of its own and a level hub with a hero; the ",
             "lightning stays off");
    setEnabled(false);
  }
}

void TrapSet::onFrame() {
  if (traps::nearAlongX(object().position().x, player->object().position().x, kNear)) {
    if (!active) {
      active = true;
      anim->setEnabled(true);
    }
    if (!danger) return;
    const std::optional<Hit> hit = castLine(tiaSet->position().xy(), target->position().xy(), layer);
    if (hit && hit->tag() == "Player") hit->object().send("ZekriBiSetGiat");
  } else if (active) {
    // `active` remembers the animation's last switch, so setEnabled is called only on a crossing.
    // It is true by default, so a hero starting 30 units away turns the animation off.
    active = false;
    anim->setEnabled(false);
  }
}

void TrapSet::Giat() {
  danger = true;
  if (mainEvent) mainEvent->SetGiat(object().position());
}

void TrapSet::StopGiat() { danger = false; }

}  // namespace game
