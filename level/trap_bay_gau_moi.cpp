// The bear trap.
#include "level/trap_bay_gau_moi.h"

#include "core/effect_controller.h"
#include "hero/zekri_movement_script.h"
#include "platform/describe.h"
#include "platform/physics.h"

namespace game {

// Clamps onto the hero and follows his HurtPos point. The entry picks one of three outcomes: hurt
// and hold, break under a top dash, or break on a shield. During a hold each frame moves the trap
// and watches for death or a raised shield, while a timer ends the hold otherwise. The flag br
// keeps those endings from playing the break twice.
COMPONENT(TrapBayGauMoi) {
  REQUIRED(anim);
  STATE(player, PlayerScript, actived, br, hurtPos);
}

void TrapBayGauMoi::onStart() {
  PlayerScript = ZekriMovementScript::Instance();
  if (!PlayerScript || !PlayerScript->HurtPos) {
    logError(whereabouts(), ": no hero with a \"HurtPos\" in the scene; the trap stays off");
    return setEnabled(false);
  }
  hurtPos = PlayerScript->HurtPos;
}

void TrapBayGauMoi::onTriggerEnter(Shape& other) {
  const Ref<Shape> own = object().get<Shape>();
  // Both of the hero's shapes may come in at once: the first one springs it.
  if (!enabled() || other.object().tag() != "Player" || !own || !own->enabled()) return;
  own->setEnabled(false);
  player = other.object();
  anim->fire("Hit");
  EffectController::Instance()->DamBayGau();
  // A dash without MaxSkillDash is still hurt. The shield outranks the dash: a hero with both goes
  // to the last branch, where the trap isn't moved to him.
  if (!PlayerScript->BVed && !(PlayerScript->MaxSkillDash && PlayerScript->dashing)) {
    other.object().send("TrapHurt");
    run(letGoLater());
    actived = true;
  } else if (!PlayerScript->BVed) {
    breakTrap();
    const Vec3 at = object().position();
    object().setPosition({player->position().x, at.y, at.z});
    actived = false;
    object().destroy(kGoneAfterBreak);
  } else {
    object().setRotation({});
    breakTrap();
    actived = false;
    object().destroy(kGoneAfterBreak);
  }
}

void TrapBayGauMoi::onFrame() {
  if (!actived) return;
  if (PlayerScript->isDieing) {
    object().setParent({});
    breakTrap();
    // The removal is left to letGoLater, which is still waiting.
    return;
  }
  const Vec3 at = object().position(), leg = hurtPos->position();
  // Depth stays the trap's own: at z 1, with the leg at (4, 3, 0), it goes to (4, 3, 1).
  object().setPosition({leg.x, leg.y, at.z});
  if (PlayerScript->BVed) {
    object().setParent({});
    breakTrap();
    actived = false;
    object().destroy(kGoneAfterBreak);
  }
}

void TrapBayGauMoi::breakTrap() {
  if (br) return;
  anim->fire("Break");
  EffectController::Instance()->DamBayGau();
  actived = false;
  br = true;
}

Routine TrapBayGauMoi::letGoLater() {
  // The length of the hold comes from the hero, not from a field of the trap.
  co_await waitSeconds(PlayerScript->hurtDelay);
  // A shield or death may have broken the trap during the wait.
  if (!br) breakTrap();
  object().destroy(kGoneAfterBreak);
}

}  // namespace game
