// The dash swordsman's start, physics step, patrol, chase, blow, hits and death, and his relay.
#include "enemies/soldiers/linh_dash.h"

#include "core/effect_controller.h"
#include "core/main_events_log.h"
#include "enemies/common/bone_kit.h"
#include "enemies/common/enemy_kit.h"
#include "enemies/common/old_guard_kit.h"
#include "enemies/common/old_guard_steps.h"
#include "enemies/common/soldier_steps.h"
#include "hero/zekri_movement_script.h"
#include "platform/describe.h"

namespace game {

// Drives a swordsman whose physics step picks one course: sleep when far, hold still during an
// attack, patrol, or hand over to the shared watch-or-chase step. The shared steps are given the
// whole component, so his flags, target and direction are the state they work on together. The
// sprite's relay passes the animation's blow to Chem(). The methods that kill him set EnemyDead
// before calling iDied(), and test it first, so a second hit cannot run the death again.
COMPONENT(LinhDash) {
  REQUIRED(boderInL, boderInR, boderOutL, boderOutR, startPoint, anim, MySpriteOBJ);
  FIELDS(speed, speedFollow, hp, lostTarget, watchDistance, attackDistance, layer, attackingTime);
  STATE(PlayerScript, mainEvent, EnemyDead, canSeePlayer, attacking, MySpriteOriginalScale, player, target, dir,
        active);
  OPERATIONS(Hit, Hit2, DashOver, Exp, Chem);
}

COMPONENT(LinhDashAnimator) {
  REQUIRED(mainScript);
  OPERATIONS(Chem);
}

void LinhDashAnimator::Chem() { mainScript->Chem(); }

void LinhDash::onStart() { kit::startOldGuard(*this); }

void LinhDash::onStep() {
  const Vec3 at = object().position();
  const Vec2 heroAt = player->position().xy();
  if (kit::asleepFar(*this, at.x, heroAt.x)) return;
  // Cleared before the death test, so a corpse with a body is stopped as well.
  if (rigidBody) rigidBody->setVelocity({});
  if (EnemyDead) return;

  // An attack blocks both patrol and chase until AttackCoolDown() clears the flag. With lostTarget
  // set, a hero who dashes on the ground is forgotten even in mid-attack.
  if (attacking) {
    if (lostTarget && PlayerScript->IsGrounded && PlayerScript->dashing) stopChasing();
    return;
  }
  if (PlayerScript->isTransing) {
    if (canSeePlayer) stopChasing();
    return DiTuan();
  }
  kit::watchOrChaseOld(*this, heroAt, at.y);
}

void LinhDash::DiTuan() { kit::oldPatrolStep(*this); }

void LinhDash::DiXien() { kit::oldChaseStep(*this); }

Routine LinhDash::AttackCoolDown() {
  co_await waitSeconds(attackingTime);
  attacking = false;
}

// Silent; a corpse's attack animation may still reach its event, and the dead strike nobody.
void LinhDash::Chem() {
  if (EnemyDead) return;
  kit::strikeHero(startPoint->position().xy(), dir, attackDistance, layer);
}

void LinhDash::Hit(Vec2 /*point*/) {
  if (EnemyDead) return;
  // Tested before the subtraction: with hp 3, two hits leave 1 and the third kills. A survivor has
  // his target swapped for the other inner point.
  if (hp < 2) {
    EnemyDead = true;
    return iDied();
  }
  --hp;
  target = kit::otherInnerPoint(target, boderInL, boderInR);
}

void LinhDash::Hit2(Vec2 /*point*/) {
  if (EnemyDead) return;
  EnemyDead = true;
  iDied();
}

// Kills whatever hp is left; Exp() shares this path, so a blast also shows the blood effect.
void LinhDash::DashOver() {
  if (EnemyDead) return;
  EnemyDead = true;
  EffectController::Instance()->ToeMau(object().position().xy());
  iDied();
}

void LinhDash::Exp() { DashOver(); }

void LinhDash::iDied() { kit::fallAsRemains(*this); }

void LinhDash::face(const Ref<Object>& point) {
  kit::faceToward(*MySpriteOBJ, MySpriteOriginalScale, dir, object().position().x, point->position().x);
}

void LinhDash::stopChasing() {
  anim->setBool("Follow", false);
  canSeePlayer = false;
}

}  // namespace game
