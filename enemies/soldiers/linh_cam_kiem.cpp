// The old swordsman's start, physics step, patrol, chase, blow, hits and death, and his relay.
#include "enemies/soldiers/linh_cam_kiem.h"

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

// Runs a swordsman whose physics step chooses between sleep, patrol and watching or chasing, while
// his blow waits for the attack animation's event. AttackCoolDown clears attacking, and until then
// he neither walks nor looks. The answers to hits all test EnemyDead first and set it before
// iDied, so he dies once. A blow he survives costs one hit point and changes his patrol goal.
COMPONENT(LinhCamKiem) {
  REQUIRED(boderInL, boderInR, boderOutL, boderOutR, startPoint, anim, MySpriteOBJ);
  FIELDS(speed, speedFollow, hp, lostTarget, watchDistance, attackDistance, layer, attackingTime);
  STATE(PlayerScript, mainEvent, EnemyDead, canSeePlayer, attacking, MySpriteOriginalScale, player, target, dir,
        active);
  OPERATIONS(Hit, Hit2, DashOver, Exp, Chem);
}

COMPONENT(LinhCamKiemAnimation) {
  REQUIRED(mainScript);
  OPERATIONS(Chem);
}

void LinhCamKiemAnimation::Chem() { mainScript->Chem(); }

void LinhCamKiem::onStart() { kit::startOldGuard(*this); }

void LinhCamKiem::onStep() {
  const Vec3 at = object().position();
  const Vec2 heroAt = player->position().xy();
  if (kit::asleepFar(*this, at.x, heroAt.x)) return;
  // Comes before the death test, so leftover velocity is cleared even when EnemyDead is set.
  if (rigidBody) rigidBody->setVelocity({});
  if (EnemyDead) return;

  if (attacking) {
    // Only the chase is dropped here. The attack goes on, and attacking stays set until its
    // cool-down ends.
    if (lostTarget && PlayerScript->IsGrounded && PlayerScript->dashing) stopChasing();
    return;
  }
  // As long as isTransing holds he just patrols, and he does not look for the hero at all.
  if (PlayerScript->isTransing) {
    if (canSeePlayer) stopChasing();
    return DiTuan();
  }
  kit::watchOrChaseOld(*this, heroAt, at.y);
}

void LinhCamKiem::DiTuan() { kit::oldPatrolStep(*this); }

void LinhCamKiem::DiXien() { kit::oldChaseStep(*this); }

Routine LinhCamKiem::AttackCoolDown() {
  co_await waitSeconds(attackingTime);
  attacking = false;
}

// A corpse's attack animation may still reach its event; the dead strike nobody.
void LinhCamKiem::Chem() {
  if (EnemyDead) return;
  // Called for each blow struck, whether or not it then reaches the hero.
  mainEvent->EnemyChemK();
  kit::strikeHero(startPoint->position().xy(), dir, attackDistance, layer);
}

void LinhCamKiem::Hit(Vec2 /*point*/) {
  if (EnemyDead) return;
  // A critical roll kills him whatever hp is left; otherwise the star costs him one point like a
  // dash.
  if (kit::criticalRoll(mainEvent->crit)) {
    // Taken before iDied, because the critical display afterwards needs the place where he stood.
    const Vec3 at = object().position();
    EnemyDead = true;
    iDied();
    mainEvent->CritHUD(at);
    return;
  }
  takeBlow();
}

void LinhCamKiem::Hit2(Vec2 /*point*/) {
  if (EnemyDead) return;
  EnemyDead = true;
  iDied();
}

// One hit point for every message: the sword's messages come every step of a slash.
void LinhCamKiem::DashOver() {
  if (EnemyDead) return;
  EffectController::Instance()->ToeMau(object().position().xy());
  takeBlow();
}

void LinhCamKiem::Exp() {
  if (EnemyDead) return;
  EnemyDead = true;
  EffectController::Instance()->ToeMau(object().position().xy());
  iDied();
}

void LinhCamKiem::takeBlow() {
  // With hp at 3, two blows bring it to 2 and then 1, and the third finds 1 < 2 and kills. An hp
  // of 0 or 1 dies at the first blow.
  if (hp < 2) {
    EnemyDead = true;
    return iDied();
  }
  --hp;
  target = kit::otherInnerPoint(target, boderInL, boderInR);
}

void LinhCamKiem::iDied() { kit::fallAsRemains(*this); }

void LinhCamKiem::face(const Ref<Object>& point) {
  kit::faceToward(*MySpriteOBJ, MySpriteOriginalScale, dir, object().position().x, point->position().x);
}

void LinhCamKiem::stopChasing() {
  anim->setBool("Follow", false);
  canSeePlayer = false;
}

}  // namespace game
