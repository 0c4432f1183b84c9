// The skeletons' shared steps: templates over a skeleton's own fields, one step of his design each.
#pragma once

#include "core/effect_controller.h"
#include "core/main_events_log.h"
#include "enemies/common/bone_kit.h"
#include "enemies/common/enemy_kit.h"
#include "enemies/common/soldier_steps.h"
#include "hero/zekri_movement_script.h"
#include "platform/log.h"

// Each template reads the fields and calls the steps of the skeleton it is given (LinhXuongKG,
// LinhXuongKiem, LinhXuongCungTen, LinhXuongOmBom, LinhXuongPho), so that every class still writes its
// own handlers in its own order. The soldier steps' sleep band, timers, silent chase, blow and stun serve
// them too.
namespace game::kit {

// The start: the hub and the hero, the window's order, the body, the facing, the first phase and the
// window's width. False when he stays off (logged).
template <class Skeleton>
bool startSkeleton(Skeleton& s) {
  if (!findHeroInWindow(s, "skeleton")) return false;
  s.rigidBody = s.object().template get<platform::Body>();
  s.player = s.PlayerScript->object();
  s.target = s.boderInL;

  s.MySpriteOriginalScale = s.MySpriteOBJ->localScale();
  turn(*s.MySpriteOBJ, s.MySpriteOriginalScale, s.dir, true);

  s.timeIdle = randomFloat(s.minTimeIdle, s.maxTimeIlde);
  s.timeWork = randomFloat(s.minTimeWork, s.maxTimeWork);
  s.working = true;
  s.timeMaster = now() + s.timeWork;
  s.stunningTime = s.mattingTime = now();

  s.khoangCach = s.boderInR->position().x - s.boderInL->position().x;
  return true;
}

// Free, not fooled and not attacking: out of the territory the hero is forgotten; seen, he is chased
// (until the line cast loses him); else watched for ahead while patrolling.
template <class Skeleton>
void boneWatchOrChase(Skeleton& s, Vec2 heroAt, float atY) {
  if (!heroInTerritory(heroAt, s.boderOutL->position().x, s.boderOutR->position().x, atY)) {
    s.stopChasing();
    s.DiTuan();
  } else if (s.canSeePlayer) {
    s.DiXien();
    if (losesSight(kLineCastAndWallCling, s.startPoint->position().xy(), *s.PlayerScript, s.layer))
      s.loseSight();
  } else {
    if (rayMeetsHero(s.startPoint->position().xy(), s.dir, s.watchDistance, s.layer)) {
      s.canSeePlayer = true;
      s.anim->setBool("Follow", true);
    }
    s.DiTuan();
  }
}

// The patrol between the inner points, with pauses of `timeIdle`; a pause lasts while he attacks.
template <class Skeleton>
void bonePatrolStep(Skeleton& s) {
  if (!s.working || s.attacking) {
    if (now() > s.timeMaster) enterWalkPhase(s.working, s.timeMaster, s.timeWork, *s.anim);
    return;
  }
  stepTowardX(s.object(), s.target->position().x, s.speed);
  s.target = nextInnerPoint(s.target, s.boderInL, s.boderInR, s.object().position().x, s.facingRight());
  s.face(s.target);
  if (now() > s.timeMaster) enterStandPhase(s.working, s.timeMaster, s.timeIdle, *s.anim);
}

// A star, as at a soldier, with the bone HUD on a critical roll.
template <class Skeleton>
void boneHitByStar(Skeleton& s) {
  hitByStar(s, &MainEventsLog::CritHUDX);
}

// The sword kills him at once, unless the witch shields him.
template <class Skeleton>
void boneSlashed(Skeleton& s) {
  if (s.EnemyDead || s.BVed) return;
  s.EnemyDead = true;
  s.ChetChem = true;
  s.iDied();
}

// A blast from `point` bursts his skull away from it, unless the witch shields him.
template <class Skeleton>
void boneBlasted(Skeleton& s, Vec3 point) {
  if (s.EnemyDead || s.BVed) return;
  s.EnemyDead = true;
  s.ChetChem = true;
  burstAwayFrom(point.x, s.object().position().xy(), s.head);
  s.iDied();
}

// The dash's glare from in front dazzles him 1.5 s; `lostTarget` also forgets a grounded dashing hero.
// True when it dazzled him.
template <class Skeleton>
bool boneDazzled(Skeleton& s, Vec2 bdPos) {
  if (s.EnemyDead || s.matting) return false;
  if (!dashInFront(bdPos, s.object().position().x, s.facingRight())) return false;
  dazzle(s.matting, s.mattingTime, 1.5f, *s.anim, *s.BieuCam);
  if (s.lostTarget && s.PlayerScript->IsGrounded && s.PlayerScript->dashing) {
    s.anim->setBool("Follow", false);
    s.canSeePlayer = false;
  }
  return true;
}

// The death: counted, the fall, the remains, the shield off, the bomb he carried, the parts hidden and
// the bones by the bone rule; gone in 5 s.
template <class Skeleton>
void fallAsBones(Skeleton& s) {
  const Vec3 at = s.object().position();
  s.PlayerScript->ZekriKilledEnemy(at);
  s.anim->fire("Die");
  s.anim->unfire("Attack");
  stillRemains(s.object(), s.rigidBody);
  if (s.KhienColl) s.KhienColl->setEnabled(false);
  if (s.noBom) s.run(s.Explor());
  hideParts(s.NeedHide);
  showBones(boneRule(s.ChetChem, s.player->position().x, s.PlayerScript->PlayerLooksRight, at.x,
                     EffectController::Instance()->timeToeXuongChem),
            s.Body, s.head);
  s.object().destroy(5);
}

}  // namespace game::kit
