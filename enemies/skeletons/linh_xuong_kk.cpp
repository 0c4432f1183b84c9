// The contact-stab skeleton's start, physics step, patrol, sweep, hits and death.
#include "enemies/skeletons/linh_xuong_kk.h"

#include "core/effect_controller.h"
#include "core/main_events_log.h"
#include "enemies/common/bone_kit.h"
#include "enemies/common/enemy_kit.h"
#include "hero/zekri_movement_script.h"
#include "platform/describe.h"

namespace game {

// Paces a skeleton between two inner points, both on patrol and in the chase; the chase re-centres
// those points on the hero at each step, so he keeps running through him. onStep picks between the
// two from the hero's distance, disguise, territory and the sight flag. Hits either turn him
// towards the hero or set EnemyDead and call iDied, and that flag keeps later hits and steps from
// acting on the bones.
COMPONENT(LinhXuongKK) {
  REQUIRED(boderInL, boderInR, boderOutL, boderOutR, startPoint, anim, MySpriteOBJ, Body);
  FIELDS(speed, speedFollow, hp, watchDistance, attackDistance, layer, NeedHide, head, BvParticle);
  STATE(PlayerScript, mainEvent, EnemyDead, canSeePlayer, MySpriteOriginalScale, player, target, dir, speak,
        active, khoangCach, ChetChem, bvPar, parTG, BVed, tagTruocBV);
  OPERATIONS(Hit, Hit2, DashOver, Exp, BaoVeAnh, ThoiBaoVe);
}

void LinhXuongKK::onStart() {
  mainEvent = MainEventsLog::Instance();
  if (mainEvent) PlayerScript = mainEvent->ZekriMovScript;
  // Covers both a missing hub and a hub without a hero; the later code uses player and
  // PlayerScript without further tests.
  if (!PlayerScript) {
    logError(whereabouts(), ": no level hub with a hero (\"MainEventsLog\", \"ZekriMovScript\"); the skeleton stays off");
    return setEnabled(false);
  }
  if (!kit::windowInsideLimits(*boderInL, *boderInR, *boderOutL, *boderOutR)) {
    logError(whereabouts(), ": \"boderInL\" and \"boderInR\" must lie in that order between \"boderOutL\" and ",
             "\"boderOutR\"; the skeleton stays off");
    return setEnabled(false);
  }
  rigidBody = object().get<platform::Body>();
  player = PlayerScript->object();
  target = boderInL;

  MySpriteOriginalScale = MySpriteOBJ->localScale();
  kit::turn(*MySpriteOBJ, MySpriteOriginalScale, dir, true);

  // Measured once, before any re-centring moves the points, so the window has a fixed width to be
  // rebuilt from: points at 2 and 8 give 6.
  khoangCach = boderInR->position().x - boderInL->position().x;
}

void LinhXuongKK::onStep() {
  const Vec3 at = object().position();
  const Vec2 heroAt = player->position().xy();

  // The active flag makes falling asleep and waking happen once per crossing, not on each step.
  // While he sleeps, nothing below runs.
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

  // Held still even as bones, while the hero is near.
  if (rigidBody) rigidBody->setVelocity({});
  if (EnemyDead) return;

  if (PlayerScript->isTransing) {
    stopChasing();
    DiTuan();
  } else if (!kit::heroInTerritory(heroAt, boderOutL->position().x, boderOutR->position().x, at.y)) {
    stopChasing();
    DiTuan();
  } else if (canSeePlayer) {
    DiXien();
    // Tested after the chase step, so he still moves, and may stab, on the step in which he loses
    // the hero.
    if (kit::losesSight(kit::kGroundedDashLoses, startPoint->position().xy(), *PlayerScript, layer)) loseSight();
  } else {
    // Seeing the hero only raises the flag; he finishes this step on patrol and DiXien starts with
    // the next one.
    if (kit::rayMeetsHero(startPoint->position().xy(), dir, watchDistance, layer)) {
      canSeePlayer = true;
      anim->setBool("Follow", true);
    }
    DiTuan();
  }
}

void LinhXuongKK::DiTuan() {
  // He moves first, so the choice of the next point is made from his new position.
  kit::stepTowardX(object(), target->position().x, speed);
  target = kit::nextInnerPoint(target, boderInL, boderInR, object().position().x, kit::facesRight(*MySpriteOBJ),
                               kit::InnerPointRule::TwoBranch);
  face(target);
}

void LinhXuongKK::DiXien() {
  // The cry is asked for on the first chase step only; speak is not raised again here, so later
  // chases are silent.
  if (speak) {
    mainEvent->EnemyXienKK();
    speak = false;
  }
  // Both inner points follow the hero, and target, being one of them, shifts too. That is why he
  // turns beyond the hero instead of stopping at him.
  SetupTarget(player);
  kit::stepTowardX(object(), target->position().x, speedFollow);
  target = kit::nextInnerPoint(target, boderInL, boderInR, object().position().x, kit::facesRight(*MySpriteOBJ),
                               kit::InnerPointRule::TwoBranch);
  face(target);
  // Cast after face, so the ray points the way he has just turned.
  kit::stabIfExposed(startPoint->position().xy(), dir, attackDistance, layer);
}

void LinhXuongKK::SetupTarget(Ref<Object> centre) {
  kit::recentreWindow(*boderInL, *boderInR, *boderOutL, *boderOutR, centre->position().x, khoangCach,
                      kit::kNarrowMargins);
}

void LinhXuongKK::face(const Ref<Object>& point) {
  kit::faceToward(*MySpriteOBJ, MySpriteOriginalScale, dir, object().position().x, point->position().x);
}

void LinhXuongKK::stopChasing() {
  if (!canSeePlayer) return;
  anim->setBool("Follow", false);
  canSeePlayer = false;
}

void LinhXuongKK::loseSight() {
  canSeePlayer = false;
  anim->setBool("Follow", false);
  SetupTarget(object());
}

void LinhXuongKK::Hit(Vec2 /*point*/) {
  if (EnemyDead) return;
  // Under a witch's shield a star costs him nothing, but it still sends him the hero's way.
  if (BVed) return turnToHero();
  // Rolled before hp is looked at, so a critical star kills at any hp.
  if (kit::criticalRoll(mainEvent->crit)) {
    EnemyDead = true;
    iDied();
    mainEvent->CritHUDX(object().position());
    return;
  }
  // The last point is never taken off: with hp 3, two stars bring it to 2 and then 1, and the
  // third kills.
  if (hp < 2) {
    EnemyDead = true;
    return iDied();
  }
  --hp;
  turnToHero();
}

// Re-centred on the hero and heading his way; the chase is not started.
void LinhXuongKK::turnToHero() {
  SetupTarget(player);
  // A hero at exactly his x counts as being on the left.
  target = player->position().x <= object().position().x ? boderInL : boderInR;
}

// Kills outright, whatever his hp, and a witch's shield does not stop it.
void LinhXuongKK::Hit2(Vec2 /*point*/) {
  if (EnemyDead) return;
  EnemyDead = true;
  iDied();
}

void LinhXuongKK::DashOver() {
  if (EnemyDead || BVed) return;
  EnemyDead = true;
  // Must be set before iDied, which passes it to the rule for how the bones fly.
  ChetChem = true;
  iDied();
}

void LinhXuongKK::Exp(Vec3 point) {
  if (EnemyDead || BVed) return;
  EnemyDead = true;
  ChetChem = true;
  kit::burstAwayFrom(point.x, object().position().xy(), head);
  iDied();
}

void LinhXuongKK::BaoVeAnh() { kit::takeBoneShield(BVed, tagTruocBV, object(), BvParticle, bvPar, parTG); }

void LinhXuongKK::ThoiBaoVe() { kit::dropBoneShield(BVed, tagTruocBV, object(), bvPar, parTG); }

// Callers set EnemyDead first, so the kill is reported to the hero once.
void LinhXuongKK::iDied() {
  const Vec3 at = object().position();
  PlayerScript->ZekriKilledEnemy(at);
  anim->fire("Die");
  // Withdraws an attack still waiting to play, so it cannot follow the death animation.
  anim->unfire("Attack");
  kit::stillRemains(object(), rigidBody);
  kit::hideParts(NeedHide);
  kit::showBones(kit::boneRule(ChetChem, player->position().x, PlayerScript->PlayerLooksRight, at.x,
                               EffectController::Instance()->timeToeXuongChem),
                 Body, head);
  object().destroy(5);
}

}  // namespace game
