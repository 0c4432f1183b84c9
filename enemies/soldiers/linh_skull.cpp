// The flying skull's start, frame step, search, chase, return, touch, hits and death.
#include "enemies/soldiers/linh_skull.h"

#include <cmath>

#include "core/audio_enemy.h"
#include "core/effect_controller.h"
#include "core/main_events_log.h"
#include "core/my_utilities.h"
#include "enemies/common/enemy_kit.h"
#include "hero/zekri_movement_script.h"
#include "platform/describe.h"

namespace game {

// Runs the skull as a state machine: Idle searches, FlyToPlayer chases, and FlyToSpawn returns
// home while still searching. FindEnemy is the one way into a chase, and a target that is lost,
// hidden or too far sends the skull back. Death comes either at once, from the sword or a critical
// star, or in the next frame after hp runs out. The touch works beside the states and has its own
// cool-down.
ENUM(LinhSkull::AI_state, "Idle", "FlyToSpawn", "FlyToPlayer", "Kick_Attack", "Falling", "Die");

COMPONENT(LinhSkull) {
  REQUIRED(animator);
  FIELDS(currentHealth, attackDistance, flySpeed, playerLayer);
  STATE(state, spawnPosition, attackerTime, target, mainEvent);
  OPERATIONS(Hit, DashOver, BatIdle);
}

void LinhSkull::onStart() {
  mainEvent = MainEventsLog::Instance();
  // mainEvent and the hero are used unchecked later on, so without them the component is disabled.
  if (!mainEvent || !ZekriMovementScript::Instance()) {
    logError(whereabouts(), ": no level hub with a hero (\"MainEventsLog\", \"ZekriMovementScript\"); the skull stays off");
    return setEnabled(false);
  }
  spawnPosition = object().position();
  state = AI_state::Idle;
  // An authored speed of 4 becomes something from 3 to 5, so skulls placed together do not fly in
  // step.
  flySpeed = randomFloat(0.75f * flySpeed, 1.25f * flySpeed);
  animator->setBool("Idle", true);
}

void LinhSkull::onFrame() {
  if (currentHealth <= 0) {
    // Hit only lowers currentHealth; the death is noticed here. The state test keeps iDied from
    // running twice.
    if (state != AI_state::Die) {
      state = AI_state::Die;
      iDied();
    }
    return;
  }
  FlipUpdate();
  switch (state) {
    case AI_state::FlyToPlayer: FlyToPlayer(); break;
    case AI_state::FlyToSpawn: FlyBackToSpawn(); break;
    case AI_state::Idle: FindEnemy(); break;
    // Kick_Attack and Falling have no step of their own, so the skull would stay where it is.
    default: break;
  }
  if (attackerTime > 0) attackerTime -= frameTime();
}

// Chasing, it faces its target; returning, its home; otherwise the world's x = 1.
void LinhSkull::FlipUpdate() {
  float x = 1;
  if ((state == AI_state::FlyToPlayer || state == AI_state::Kick_Attack) && target)
    x = target->position().x;
  else if (state == AI_state::FlyToSpawn)
    x = spawnPosition.x;
  const Vec3 scale = object().localScale();
  // The sign is dropped first, so repeated flips keep the size: a scale of -0.8 gives 0.8 facing
  // left and -0.8 facing right.
  const float size = std::abs(scale.x);
  object().setLocalScale({x > object().position().x ? -size : size, scale.y, scale.z});
}

// The nearest shape on `playerLayer` within reach; on a tie the later one.
void LinhSkull::FindEnemy() {
  const Vec2 at = object().position().xy();
  const std::vector<Ref<Shape>> found = shapesInCircle(at, attackDistance, playerLayer);
  if (found.empty()) return;
  Ref<Object> nearest;
  float best = 0;
  for (const Ref<Shape>& shape : found) {
    if (!shape) continue;
    const float d = MyUtilities::DistanceVector2(shape->object().position().xy(), at);
    // best starts at 0, so the first shape has to be accepted through the empty nearest.
    if (!nearest || d <= best) {
      best = d;
      nearest = shape->object();
    }
  }
  if (!nearest) return;
  target = nearest;
  state = AI_state::FlyToPlayer;
  animator->setBool("Idle", false);
}

void LinhSkull::FlyToPlayer() {
  // A target that is gone sends it home too.
  if (!target) {
    state = AI_state::FlyToSpawn;
    return;
  }
  // The hero is lost when he disguises himself, any other target when it is switched off.
  if (target->tag() == "Player" ? ZekriMovementScript::Instance()->isTransing : !target->active()) {
    state = AI_state::FlyToSpawn;
    return;
  }
  const Vec3 at = object().position(), to = target->position();
  const float d = MyUtilities::DistanceVector3(to, at);
  // d is a squared distance, so the limit is squared too: a reach of 4 gives 4.5 times 4.5, or
  // 20.25.
  if (d > MyUtilities::Square(attackDistance + kGiveUpBeyond)) {
    state = AI_state::FlyToSpawn;
    return;
  }
  // Within 0.1 of the target it holds still.
  if (d >= kNear * kNear) kit::stepToward(object(), to, flySpeed);
}

void LinhSkull::FlyBackToSpawn() {
  kit::stepToward(object(), spawnPosition, flySpeed);
  if (MyUtilities::DistanceVector2(object().position().xy(), spawnPosition.xy()) <= kNear * kNear) {
    state = AI_state::Idle;
    animator->setBool("Idle", true);
  }
  // Comes last so that a target found on arrival overrides the Idle just set, in both the state
  // and the animator.
  FindEnemy();
}

// Whatever stays in its touch restarts the cool-down when it is due; the hero is poisoned.
void LinhSkull::onTriggerStay(Shape& other) {
  // The enabled test matters because a skull turned off in onStart had no hub or no hero to work
  // with.
  if (!enabled() || attackerTime > 0) return;
  if (other.object().tag() == "Player") ZekriMovementScript::Instance()->ZekriBiDinhDoc();
  attackerTime = kTouchCoolDown;
}

void LinhSkull::Hit(Vec2 /*point*/) {
  if (kit::criticalRoll(mainEvent->crit)) {
    mainEvent->CritHUDX(object().position());
    // Set before iDied, so that onFrame does not start the death again.
    state = AI_state::Die;
    return iDied();
  }
  if (currentHealth > 0) --currentHealth;
}

void LinhSkull::DashOver() {
  if (state == AI_state::Die) return;
  // A sword kill gives the dash back to the hero; a star kill does not.
  ZekriMovementScript::Instance()->ResetDashCoolDown();
  state = AI_state::Die;
  iDied();
}

void LinhSkull::iDied() {
  EffectController::Instance()->ToeXuong(object().position().xy());
  if (const Ref<AudioEnemy> bank = AudioEnemy::Instance()) bank->KeuGiayChetXuong();
  // There is no corpse: effect and sound are started first, then the object goes without delay.
  object().destroy();
}

}  // namespace game
