// The cage trap.
#include "level/trap_long.h"

#include "core/effect_controller.h"
#include "hero/zekri_movement_script.h"
#include "platform/describe.h"
#include "platform/physics.h"

namespace game {

// Springs once on the hero's entry. A shield or a top dash breaks it at once; otherwise the hero
// is told how long he is held, the cage is switched on and the trap follows his x each frame. This
// class sets no timer from timeHold: the hold ends here by the hero's death or by a call to
// TrapBreak.
COMPONENT(TrapLong) {
  REQUIRED(CaiLong);
  FIELDS(timeHold);
  STATE(anim, actived, player, PlayerScript, used, br);
  OPERATIONS(TrapBreak);
}

void TrapLong::onStart() {
  anim = object().get<AnimationMachine>();
  PlayerScript = ZekriMovementScript::Instance();
  if (!anim || !PlayerScript) {
    logError(whereabouts(),
             ": needs an \"AnimationMachine\" of its own and a hero in the scene; the trap stays off");
    return setEnabled(false);
  }
  player = PlayerScript->object();
}

void TrapLong::onTriggerEnter(Shape& other) {
  if (!enabled() || used || other.object().tag() != "Player") return;
  // This flag, not the shape, keeps the trap to one use, so it also works when this object has no
  // shape of its own.
  used = true;
  if (const Ref<Shape> own = object().get<Shape>()) own->setEnabled(false);
  EffectController::Instance()->DamBayGau();
  anim->fire("Hit");
  if (PlayerScript->BVed || (PlayerScript->MaxSkillDash && PlayerScript->dashing)) {
    breakTrap();
    const Vec3 at = object().position();
    object().setPosition({player->position().x, at.y, at.z});
    object().destroy(kGoneAfterBreak);
    return;
  }
  other.object().send("TrapHold", timeHold);
  actived = true;
  CaiLong->setActive(true);
}

void TrapLong::onFrame() {
  if (!actived) return;
  const Vec3 at = object().position();
  object().setPosition({player->position().x, at.y, at.z});
  if (PlayerScript->isDieing) {
    // Cleared so that this block runs once. For a death at 2 seconds, the break plays at 2,
    // TrapBreak comes at 2.5 and the removal is due at 5.5.
    actived = false;
    breakTrap();
    callAfter("TrapBreak", kBreakAfterDeath);
  }
}

void TrapLong::TrapBreak() {
  breakTrap();
  object().destroy(kGoneAfterBreak);
}

void TrapLong::breakTrap() {
  // TrapBreak may follow a break already played; then it only arms the removal.
  if (br) return;
  br = true;
  anim->fire("Break");
  EffectController::Instance()->DamBayGau();
}

}  // namespace game
