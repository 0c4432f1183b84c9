// The timed damage zone's timeline, its hit on the hero and its reset.
#include "bosses/enemy_collider_damage.h"

#include <algorithm>

#include "core/effect_controller.h"
#include "hero/zekri_movement_script.h"
#include "platform/describe.h"

namespace game {

// Runs the zone on separate countdowns, most of them starting together at activation. `onStart`
// loads them and gathers the shapes, `onFrame` spends them, and `onDisable` loads them again for
// the next round. `onTriggerStay` does the hit, with `attackTimer` spacing the repeats.
COMPONENT(EnemyColliderDamage) {
  FIELDS(delay, attackTime, disableTime, activeFalseTime, impactParticle, isMove, target, animationCurve, duration,
         isBienMatAfterDamage, isRungManh, rungDatTime, animator, dieTime);
  STATE(colliders, delayTimer, attackTimer, disableTimer, activeDisableTimer, elapsedTime, startPosition,
        originPosition, rungDatTimer, dieTimer);
  OPERATIONS(SetActive, SetDisable);
}

namespace {

// Lowers a running countdown; true on the frame it reaches 0.
bool countDown(float& timer) {
  // With 0.02 s frames a timer of 0.05 reports true on the third, at -0.01; this test then keeps
  // it quiet, so it fires once per loading.
  if (timer <= 0) return false;
  timer -= frameTime();
  return timer <= 0;
}

}  // namespace

std::string EnemyColliderDamage::problem() const {
  if (isMove && !target) return R"("isMove" needs a "target" to slide to)";
  if (isMove && duration <= 0) return R"("isMove" needs a "duration" above 0)";
  if (isMove && animationCurve.keys.empty()) return R"("isMove" needs an "animationCurve")";
  if (dieTime > 0 && !animator) return R"("dieTime" needs an "animator")";
  return {};
}

void EnemyColliderDamage::onStart() {
  colliders = object().all<Shape>();
  delayTimer = delay;
  if (delay > 0) switchColliders(false);
  disableTimer = disableTime;
  activeDisableTimer = activeFalseTime;
  if (isMove) originPosition = startPosition = object().localPosition();
  rungDatTimer = rungDatTime;
  dieTimer = dieTime;
  // Until this is set `onDisable` must not reset: `originPosition` is not yet read, and a sliding
  // zone would jump to a default place.
  started = true;
}

void EnemyColliderDamage::onFrame() {
  if (isMove && elapsedTime < duration) {
    elapsedTime += frameTime();
    const float a = std::clamp(animationCurve.at(std::clamp(elapsedTime / duration, 0.f, 1.f)), 0.f, 1.f);
    object().setLocalPosition(startPosition + (target->localPosition() - startPosition) * a);
  }
  if (countDown(delayTimer)) switchColliders(true);
  countDown(attackTimer);
  // Counted from activation, not from the end of `delay`: a `delay` of 1 and a `disableTime` of 3
  // leave the shapes on for 2 s.
  if (countDown(disableTimer)) switchColliders(false);
  // Leaves at once, so the shake and death countdowns do not run on for a zone just switched off.
  if (countDown(activeDisableTimer)) return SetDisable();
  if (countDown(rungDatTimer))
    if (const Ref<EffectController> board = EffectController::Instance()) board->RungDat(isRungManh ? 2 : 3);
  if (countDown(dieTimer)) animator->fire("Die");
}

void EnemyColliderDamage::onTriggerStay(Shape& other) {
  if (other.object().tag() != "Player" || attackTimer > 0) return;
  attackTimer = attackTime;
  if (const Ref<ZekriMovementScript> hero = ZekriMovementScript::Instance()) hero->ZekriBiTrapDam();
  if (impactParticle) {
    Object& copy = copyObject(*impactParticle, other.object().position(), impactParticle->rotation());
    // Shifts the copy 5 units back along its own z axis, whatever its rotation.
    copy.setPosition(copy.toWorld({0, 0, -5}));
  }
  if (isBienMatAfterDamage) SetDisable();
}

void EnemyColliderDamage::onDisable() {
  if (!started) return;
  attackTimer = 0;
  delayTimer = delay;
  disableTimer = disableTime;
  activeDisableTimer = activeFalseTime;
  dieTimer = dieTime;
  elapsedTime = 0;
  // The order matters: the shapes a `disableTime` took away come back first, then a `delay` turns
  // them off again for the next activation.
  if (disableTime > 0) switchColliders(true);
  if (isMove) object().setLocalPosition(originPosition);
  if (delay > 0) switchColliders(false);
  rungDatTimer = rungDatTime;
}

void EnemyColliderDamage::switchColliders(bool on) {
  for (const Ref<Shape>& shape : colliders)
    if (shape) shape->setEnabled(on);
}

}  // namespace game
