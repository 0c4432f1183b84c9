// The pacing guard's start, physics step, patrol, chase with the contact ray, hits and death.
#include "enemies/soldiers/linh_gac_di.h"

#include "core/effect_controller.h"
#include "core/main_events_log.h"
#include "enemies/common/bone_kit.h"
#include "enemies/common/enemy_kit.h"
#include "enemies/common/old_guard_kit.h"
#include "hero/zekri_movement_script.h"
#include "platform/describe.h"

namespace game {

// Moves a guard who never pauses: he walks between two inner points, and once his ray meets the
// hero the same window is recentred on the hero at each chase step. onStart() checks the level and
// measures the window; onStep() then relies on the hero and width it stored. Patrol and chase
// share one pattern of step, next target, turn, and the chase adds a contact stab. Hits either
// kill through EnemyDead and iDied(), or leave him heading for the hero's side.
COMPONENT(LinhGacDi) {
  REQUIRED(boderInL, boderInR, boderOutL, boderOutR, startPoint, anim, MySpriteOBJ);
  FIELDS(speed, speedFollow, hp, watchDistance, attackDistance, layer, head, neck, Body, BvParticle);
  STATE(PlayerScript, mainEvent, EnemyDead, canSeePlayer, MySpriteOriginalScale, player, target, dir, active,
        khoangCach, ChetNo, bvPar, parTG, BVed);
  OPERATIONS(Hit, Hit2, DashOver, Exp, BaoVeAnh, ThoiBaoVe);
}

namespace {
EffectController& board() { return *EffectController::Instance(); }
}  // namespace

void LinhGacDi::onStart() {
  mainEvent = MainEventsLog::Instance();
  if (mainEvent) PlayerScript = mainEvent->ZekriMovScript;
  // One test covers two failures: without a hub PlayerScript was never assigned, and a hub may
  // lack a hero. It must pass before player is taken from it below.
  if (!PlayerScript) {
    logError(whereabouts(), ": no level hub with a hero (\"MainEventsLog\", \"ZekriMovScript\"); the guard stays off");
    return setEnabled(false);
  }
  // Checked before the width is measured, so khoangCach cannot come out negative from swapped
  // points.
  if (!kit::windowInsideLimits(*boderInL, *boderInR, *boderOutL, *boderOutR)) {
    logError(whereabouts(), ": \"boderInL\" and \"boderInR\" must lie in that order between \"boderOutL\" and ",
             "\"boderOutR\"; the guard stays off");
    return setEnabled(false);
  }
  rigidBody = object().get<platform::Body>();
  box = object().get<BoxShape>();
  circle = object().get<CircleShape>();
  player = PlayerScript->object();
  target = boderInL;
  MySpriteOriginalScale = MySpriteOBJ->localScale();
  kit::turn(*MySpriteOBJ, MySpriteOriginalScale, dir, true);
  // Measured once, before any recentring: inner points at x 2 and 8 give 6. Later windows are
  // built from this stored width, not from the points' current gap.
  khoangCach = boderInR->position().x - boderInL->position().x;
}

void LinhGacDi::onStep() {
  const Vec3 at = object().position();
  const Vec2 heroAt = player->position().xy();
  if (kit::farFromHero(at.x, heroAt.x)) {
    // The active flag makes this an edge: fallAsleep() runs once on leaving range and wakeUp()
    // once on return, not on every step. It starts true, so a guard who begins far away is put to
    // sleep on his first step.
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
  // He is moved by stepTowardX(), so leftover velocity from a push would add to his pace. A corpse
  // is stopped here too.
  if (rigidBody) rigidBody->setVelocity({});
  if (EnemyDead) return;

  if (PlayerScript->isTransing) {
    if (canSeePlayer) stopChasing();
    return DiTuan();
  }
  if (kit::heroInTerritory(heroAt, boderOutL->position().x, boderOutR->position().x, at.y)) {
    if (canSeePlayer) {
      DiXien();
      // Sight is tested after the chase step, so he may still stab on the step in which he loses
      // the hero. The window is then recentred on himself, and the patrol goes on from where he
      // stands.
      if (kit::losesSight(kit::kLineCastAndWallCling, startPoint->position().xy(), *PlayerScript, layer)) {
        stopChasing();
        SetupTarget(object());
      }
    } else {
      // Seeing the hero only sets the flag; this step is still a patrol step and the chase begins
      // with the next.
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

// No stand phase: he walks on without pause.
void LinhGacDi::DiTuan() {
  kit::stepTowardX(object(), target->position().x, speed);
  // The next point is chosen from his new position but his old facing, so the turn has to come
  // last.
  target = kit::nextInnerPoint(target, boderInL, boderInR, object().position().x, kit::facesRight(*MySpriteOBJ),
                               kit::InnerPointRule::TwoBranch);
  face(target);
}

// Paces across a window of his patrol width centred on the hero; the ray ahead stabs him on contact.
void LinhGacDi::DiXien() {
  // Recentred before he moves, since the hero may have moved. With a width of 6 and the hero at x
  // 10 the window runs from 7 to 13, unless the outer limits and margins shift it.
  SetupTarget(player);
  kit::stepTowardX(object(), target->position().x, speedFollow);
  target = kit::nextInnerPoint(target, boderInL, boderInR, object().position().x, kit::facesRight(*MySpriteOBJ),
                               kit::InnerPointRule::TwoBranch);
  face(target);
  // Comes after face(), so the ray uses the direction he has at the end of the step.
  kit::stabIfExposed(startPoint->position().xy(), dir, attackDistance, layer);
}

void LinhGacDi::SetupTarget(Ref<Object> centre) {
  kit::recentreWindow(*boderInL, *boderInR, *boderOutL, *boderOutR, centre->position().x, khoangCach,
                      kit::kNarrowMargins);
}

void LinhGacDi::Hit(Vec2 /*point*/) {
  if (EnemyDead) return;
  // The witch's shield spares him both the critical roll and the hp loss, but a shielded guard
  // still turns to the hero below.
  if (!BVed) {
    if (kit::criticalRoll(mainEvent->crit)) {
      // Copied before iDied(), which destroys the object, because the critical sign needs the
      // place afterwards.
      const Vec3 at = object().position();
      EnemyDead = true;
      iDied();
      mainEvent->CritHUD(at);
      return;
    }
    // With hp 2 the first ordinary hit leaves 1 and the second kills; a critical hit kills at any
    // hp.
    if (hp < 2) {
      EnemyDead = true;
      return iDied();
    }
    --hp;
  }
  // The window moves first, so the inner point picked next already lies in its new place.
  // canSeePlayer is untouched: a hit alone does not start the chase.
  SetupTarget(player);
  target = kit::innerPointToward(player->position().x, object().position().x, boderInL, boderInR);
}

// Tests neither the shield nor hp: a living guard dies at once.
void LinhGacDi::Hit2(Vec2 /*point*/) {
  if (EnemyDead) return;
  EnemyDead = true;
  iDied();
}

void LinhGacDi::DashOver() {
  if (EnemyDead || BVed) return;
  EnemyDead = true;
  // Takes the neck and head while the object is whole, before iDied() turns it into a corpse.
  kit::beheadOrBleed(object(), neck, head);
  iDied();
}

void LinhGacDi::Exp() {
  // A blast has three outcomes: one already killed by a blast is left alone, an ordinary corpse is
  // torn apart, and a living guard without a shield dies.
  if (EnemyDead && ChetNo) return;
  if (EnemyDead) return kit::gibCorpse(object(), {}, Body);
  if (BVed) return;
  EnemyDead = true;
  // Must be set before iDied(), which reads it to choose between gore and a lasting corpse.
  ChetNo = true;
  board().ToeMau(object().position().xy());
  iDied();
}

void LinhGacDi::BaoVeAnh() { kit::takeWitchShield(BVed, object(), BvParticle, bvPar, parTG); }

void LinhGacDi::ThoiBaoVe() { kit::dropWitchShield(BVed, EnemyDead, object(), bvPar, parTG); }

void LinhGacDi::iDied() {
  const Vec3 at = object().position();
  if (ChetNo) {
    // Without a body point the gore appears at his own position.
    board().ToeThit(Body ? Body->position().xy() : at.xy());
    PlayerScript->ZekriKilledEnemy(at);
    return object().destroy();
  }
  PlayerScript->ZekriKilledEnemy(at);
  anim->fire("Die");
  // Takes back a pending attack trigger, so that it cannot follow the death animation.
  anim->unfire("Attack");
  kit::leaveCorpse(object(), rigidBody, box, circle);
  // The corpse stays for a delay of 5, during which Exp() can still tear it apart; the blast
  // branch above leaves none.
  object().destroy(5);
}

void LinhGacDi::face(const Ref<Object>& point) {
  kit::faceToward(*MySpriteOBJ, MySpriteOriginalScale, dir, object().position().x, point->position().x);
}

void LinhGacDi::stopChasing() {
  anim->setBool("Follow", false);
  canSeePlayer = false;
}

}  // namespace game
