// The sniper's watch, shot, cool-down and death, and his two relays.
#include "enemies/skeletons/sniper.h"

#include "core/effect_controller.h"
#include "enemies/common/enemy_kit.h"
#include "hero/zekri_movement_script.h"
#include "platform/describe.h"

namespace game {

// Two flags drive him. While alive and waiting are both set, each frame looks along the fixed line
// for the hero, and a find clears waiting and starts the firing animation. That animation's events
// come back through the relay, and the shot starts the cool-down that sets waiting again. Death
// clears alive, which stops the watch, a late shot and a second death.
COMPONENT(Sniper) {
  REQUIRED(startPoint, endPoint, GunHead, audioS, anim, maufun, body);
  FIELDS(maxDistance, cooldown, fireA, readyA, dieA, layer);
  STATE(dir, waiting, alive, PlayerScript);
  OPERATIONS(ReadyToFire, FireOneShot, die, Hit, Hit2, DashOver, Exp, HitFiDao, DuaDauRaDay, DuaDauRaDay2);
}

COMPONENT(SniperAnimation) {
  REQUIRED(main);
  OPERATIONS(ReadyToFire, FireOneShot);
}

COMPONENT(SniperMid) {
  REQUIRED(main);
  OPERATIONS(DashOver);
}

void SniperAnimation::ReadyToFire() { main->ReadyToFire(); }
void SniperAnimation::FireOneShot() { main->FireOneShot(); }
void SniperMid::DashOver() { main->DashOver(); }

void Sniper::onStart() {
  waiting = true;
  alive = true;
  // Taken once, so moving endPoint later does not turn the line, while the origin is read afresh
  // from startPoint for each watch and shot.
  dir = endPoint->position().xy() - startPoint->position().xy();
  PlayerScript = ZekriMovementScript::Instance();
  if (!PlayerScript) {
    logError(whereabouts(), ": no hero (\"ZekriMovementScript\") in the scene; the sniper stays off");
    return setEnabled(false);
  }
}

void Sniper::onFrame() {
  if (!alive || !waiting) return;
  if (kit::rayMeetsHero(startPoint->position().xy(), dir, maxDistance, layer)) {
    waiting = false;
    anim->fire("ban");
  }
}

void Sniper::ReadyToFire() { audioS->play(readyA); }

// The hero who left the line since the trigger is missed; the cool-down follows all the same.
void Sniper::FireOneShot() {
  // A blow may kill him between the trigger and this animation event.
  if (!alive) return;
  audioS->play(fireA);
  // The muzzle effect is always level: a dir of (-3, 1) gives -1, and a vertical one, with x at 0,
  // gives 1.
  EffectController::Instance()->FireInTheGun(GunHead->position().xy(), {dir.x < 0 ? -1.f : 1.f, 0});
  kit::strikeHero(startPoint->position().xy(), dir, maxDistance, layer, kit::Wound::Shot);
  run(CoolDown());
}

Routine Sniper::CoolDown() {
  co_await waitSeconds(cooldown);
  // This needs no test for death, because onFrame checks alive as well.
  waiting = true;
}

void Sniper::die(Vec2 /*point*/) {
  if (!alive) return;
  alive = false;
  audioS->play(dieA);
  maufun->setActive(true);
  anim->fire("die");
}

void Sniper::DashOver() {
  if (!alive) return;
  EffectController::Instance()->ToeMau(object().position().xy());
  die({});
}

void Sniper::HitFiDao(Ref<Object> star) {
  if (!alive) return;
  if (star) EffectController::Instance()->ToeMauFiDao(star);
  die({});
}

void Sniper::DuaDauRaDay() {
  if (PlayerScript) PlayerScript->DauBonEmDay(object(), body, body, dir.x > 0);
}

}  // namespace game
