// The older bear trap.
#include "level/trap_bay_gau.h"

#include "core/effect_controller.h"
#include "hero/zekri_movement_script.h"
#include "platform/describe.h"
#include "platform/physics.h"

namespace game {

// Springs on the hero's entry and takes one of two paths. A shield or a top dash breaks it at
// once; otherwise the hero is told he is held, a timer starts and the trap follows him each frame.
// Death, a shield raised meanwhile or the timer ends the hold, each through breakTrap, where br
// lets the break play once.
COMPONENT(TrapBayGau) {
  FIELDS(timeHold);
  STATE(anim, actived, br, player, PlayerScript);
}

void TrapBayGau::onStart() {
  anim = object().get<AnimationMachine>();
  PlayerScript = ZekriMovementScript::Instance();
  if (!anim || !PlayerScript) {
    logError(whereabouts(),
             ": needs an \"AnimationMachine\" of its own and a hero in the scene; the trap stays off");
    return setEnabled(false);
  }
  player = PlayerScript->object();
}

void TrapBayGau::onTriggerEnter(Shape& other) {
  const Ref<Shape> own = object().get<Shape>();
  if (!enabled() || other.object().tag() != "Player" || !own || !own->enabled()) return;
  // With its shape off, the trap fails the test above on another entry, so it springs once.
  own->setEnabled(false);
  anim->fire("Hit");
  EffectController::Instance()->DamBayGau();
  if (PlayerScript->BVed || (PlayerScript->MaxSkillDash && PlayerScript->dashing)) {
    breakTrap();
    const Vec3 at = object().position();
    // Only x is taken: a trap at (10, 2, 0) with the hero at (12, 5, 0) goes to (12, 2, 0).
    object().setPosition({player->position().x, at.y, at.z});
    object().destroy(kGoneAfterBreak);
    return;
  }
  other.object().send("TrapHold", timeHold);
  run(letGoLater());
  actived = true;
}

void TrapBayGau::onFrame() {
  if (!actived) return;
  // No removal is armed here: letGoLater is still waiting and does it when timeHold runs out.
  if (PlayerScript->isDieing) return breakTrap();
  const Vec3 at = object().position();
  object().setPosition({player->position().x, at.y, at.z});
  if (PlayerScript->BVed) {
    breakTrap();
    object().destroy(kGoneAfterBreak);
  }
}

void TrapBayGau::breakTrap() {
  if (br) return;
  anim->fire("Break");
  EffectController::Instance()->DamBayGau();
  actived = false;
  br = true;
}

Routine TrapBayGau::letGoLater() {
  co_await waitSeconds(timeHold);
  if (!br) breakTrap();
  object().destroy(kGoneAfterBreak);
}

}  // namespace game
