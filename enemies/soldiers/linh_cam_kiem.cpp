// The old swordsman's start, physics step, patrol, chase, blow, hits and death, and his relay.
#include "enemies/soldiers/linh_cam_kiem.h"

#include "core/effect_controller.h"
#include "core/main_events_log.h"
#include "enemies/common/bone_kit.h"
#include "enemies/common/enemy_kit.h"
#include "enemies/common/old_guard_kit.h"
#include "hero/zekri_movement_script.h"
#include "platform/describe.h"

namespace game {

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

namespace {

// A line cast and a grounded dashing hero lose him; a wall cling does not.
constexpr kit::SightLoss kOldSight{.lineCast = true,
                                   .dashing = kit::SightLoss::Dashing::LostWhenGrounded,
                                   .wallClingLoses = false};

}  // namespace

void LinhCamKiem::onStart() {
  mainEvent = kit::hubByTag();
  if (mainEvent) PlayerScript = mainEvent->ZekriMovScript;
  if (!PlayerScript) {
    logError(whereabouts(), ": no hub tagged \"MainEventLog\" with a hero (\"ZekriMovScript\"); the guard stays off");
    return setEnabled(false);
  }
  if (!kit::windowInsideLimits(*boderInL, *boderInR, *boderOutL, *boderOutR)) {
    logError(whereabouts(), ": \"boderInL\" and \"boderInR\" must lie in that order between \"boderOutL\" and ",
             "\"boderOutR\"; the guard stays off");
    return setEnabled(false);
  }
  rigidBody = object().get<platform::Body>();
  player = PlayerScript->object();
  target = boderInL;
  MySpriteOriginalScale = MySpriteOBJ->localScale();
  kit::turn(*MySpriteOBJ, MySpriteOriginalScale, dir, true);
}

void LinhCamKiem::onStep() {
  const Vec3 at = object().position();
  const Vec2 heroAt = player->position().xy();
  if (kit::farFromHero(at.x, heroAt.x)) {
    if (active) {
      active = false;
      kit::fallAsleep(rigidBody, *anim);
    }
    return;
  }
  if (!active) {
    active = true;
    kit::wakeUp(rigidBody, *anim);
  }
  if (rigidBody) rigidBody->setVelocity({});
  if (EnemyDead) return;

  if (attacking) {
    if (lostTarget && PlayerScript->IsGrounded && PlayerScript->dashing) stopChasing();
    return;
  }
  if (PlayerScript->isTransing) {
    if (canSeePlayer) stopChasing();
    return DiTuan();
  }
  if (kit::heroInTerritory(heroAt, boderOutL->position().x, boderOutR->position().x, at.y)) {
    if (canSeePlayer) {
      DiXien();
      if (kit::losesSight(kOldSight, startPoint->position().xy(), *PlayerScript, layer)) stopChasing();
    } else {
      if (kit::rayMeetsHero(startPoint->position().xy(), dir, watchDistance, layer)) {
        canSeePlayer = true;
        anim->setBool("Follow", true);
      }
      DiTuan();
    }
  } else {
    if (canSeePlayer) stopChasing();
    DiTuan();
  }
}

void LinhCamKiem::DiTuan() {
  kit::stepTowardX(object(), target->position().x, speed);
  target = kit::nextInnerPoint(target, boderInL, boderInR, object().position().x, kit::facesRight(*MySpriteOBJ));
  face(target);
}

void LinhCamKiem::DiXien() {
  target = player;
  kit::stepTowardX(object(), player->position().x, speedFollow);
  face(target);
  if (kit::rayMeetsHero(startPoint->position().xy(), dir, attackDistance - 0.5f, layer)) {
    attacking = true;
    anim->fire("Attack");
    run(AttackCoolDown());
  }
}

Routine LinhCamKiem::AttackCoolDown() {
  co_await waitSeconds(attackingTime);
  attacking = false;
}

// A corpse's attack animation may still reach its event; the dead strike nobody.
void LinhCamKiem::Chem() {
  if (EnemyDead) return;
  mainEvent->EnemyChemK();
  kit::strikeHero(startPoint->position().xy(), dir, attackDistance, layer);
}

void LinhCamKiem::Hit(Vec2 /*point*/) {
  if (EnemyDead) return;
  if (kit::criticalRoll(mainEvent->crit)) {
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
  if (hp < 2) {
    EnemyDead = true;
    return iDied();
  }
  --hp;
  target = kit::otherInnerPoint(target, boderInL, boderInR);
}

void LinhCamKiem::iDied() {
  PlayerScript->ZekriKilledEnemy(object().position());
  anim->fire("Die");
  kit::stillRemains(object(), rigidBody);
  object().destroy(3);
}

void LinhCamKiem::face(const Ref<Object>& point) {
  kit::faceToward(*MySpriteOBJ, MySpriteOriginalScale, dir, object().position().x, point->position().x);
}

void LinhCamKiem::stopChasing() {
  anim->setBool("Follow", false);
  canSeePlayer = false;
}

}  // namespace game
