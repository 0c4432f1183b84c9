// The first two bosses' shared steps: templates over a boss's own fields, one step of his design each.
#pragma once

#include "bosses/boss_kit.h"
#include "core/effect_controller.h"
#include "core/main_events_log.h"
#include "enemies/common/enemy_kit.h"
#include "hero/zekri_movement_script.h"
#include "platform/log.h"

// Each template reads the fields and calls the steps of the boss it is given (Boss1, Boss2), so that
// each still writes his own handlers in his own order.
namespace game::bosskit {

// The start up to the facing: the hub and the hero, the arena's order, the bodies, the full health.
// False when he stays off (logged).
template <class Boss>
bool startBoss(Boss& b) {
  b.mainEvent = MainEventsLog::Instance();
  if (b.mainEvent) b.PlayerScript = b.mainEvent->ZekriMovScript;
  if (!b.PlayerScript) {
    logError(b.whereabouts(),
             ": no level hub with a hero (\"MainEventsLog\", \"ZekriMovScript\"); the boss stays off");
    b.setEnabled(false);
    return false;
  }
  if (b.boderInL->position().x > b.boderInR->position().x ||
      b.boderOutL->position().x >= b.boderOutR->position().x) {
    logError(b.whereabouts(),
             ": \"boderInL\" must lie left of \"boderInR\" and \"boderOutL\" left of \"boderOutR\"; ",
             "the boss stays off");
    b.setEnabled(false);
    return false;
  }
  b.rigidBody = b.object().template get<platform::Body>();
  b.box = b.object().template get<BoxShape>();
  b.circle = b.object().template get<CircleShape>();

  b.player = b.PlayerScript->object();
  b.maxHp = static_cast<float>(b.hp);
  b.target = b.boderInL;

  b.MySpriteOriginalScale = b.MySpriteOBJ->localScale();
  kit::turn(*b.MySpriteOBJ, b.MySpriteOriginalScale, b.dir, true);
  return true;
}

// The start's end: the first walk, the window's width, a first patrol step standing idle, "Metal"
// until he wakes.
template <class Boss>
void beginPatrol(Boss& b) {
  b.timeWork = randomFloat(b.minTimeWork, b.maxTimeWork);
  b.working = true;
  b.timeMaster = now() + b.timeWork;
  b.stunningTime = b.mattingTime = now();

  b.khoangCach = b.boderInR->position().x - b.boderInL->position().x;

  b.DiTuan();
  b.anim->setBool("Idle", true);
  b.object().setTag("Metal");
}

// Free and not attacking: held still; the hero out of the arena is forgotten, a seen hero chased
// (until the line cast loses him), else watched for ahead while patrolling.
template <class Boss>
void watchOrChase(Boss& b, Vec2 heroAt, float atY) {
  if (b.rigidBody) b.rigidBody->setVelocity({});
  if (heroOutsideArena(heroAt, b.boderOutL->position().x, b.boderOutR->position().x, atY)) {
    b.forget();
    b.DiTuan();
  } else if (b.canSeePlayer) {
    b.DiXien();
    if (kit::losesSight(kit::kLineCastAndWallCling, b.startPoint->position().xy(), *b.PlayerScript, b.layer))
      b.loseSight();
  } else {
    if (kit::rayMeetsHero(b.startPoint->position().xy(), b.dir, b.watchDistance, b.layer)) {
      b.canSeePlayer = true;
      b.anim->setBool("Follow", true);
    }
    b.DiTuan();
  }
}

// The stun and the dazzle run out; his own shield ends once its time is up, unless the witch holds it.
template <class Boss>
void runBossTimers(Boss& b) {
  if (b.stunning && now() > b.stunningTime) {
    b.stunning = false;
    b.anim->setBool("Stunning", false);
  }
  if (b.matting && now() > b.mattingTime) {
    b.matting = false;
    b.anim->setBool("Matting", false);
  }
  if (b.BVed && !b.baoVeAnh && now() > b.timeDuocBV) endShieldSoon(b, b.thoiBVPending, b.BVPaticle);
}

// A star: only once awake; shielded, he turns to the hero; else the star roll, and a turn if he lives.
template <class Boss>
void hitByStar(Boss& b) {
  if (!b.BossActive) return;
  if (b.EnemyDead) return b.UpdateHP();
  if (b.shielded()) {
    b.turnToHero();
    return b.UpdateHP();
  }
  kit::enterWalkPhase(b.working, b.timeMaster, b.timeWork, *b.anim);
  const StarOutcome star = starHit(b.hp, b.mainEvent->crit);
  if (star.critical) b.mainEvent->CritHUD(b.object().position());
  if (star.killed) {
    b.EnemyDead = true;
    b.iDied();
  } else {
    b.turnToHero();
  }
  b.UpdateHP();
}

// The sword: sparks on his shield, else `damage` at most every blade gap; the last one beheads him.
template <class Boss>
void slashedByBlade(Boss& b, int damage) {
  EffectController& board = *EffectController::Instance();
  if (b.shielded()) {
    if (bladeDue(b.timeBiChem)) board.ToeLua(b.object().position().xy());
    return b.UpdateHP();
  }
  if (b.EnemyDead) return b.UpdateHP();
  if (bladeDue(b.timeBiChem)) {
    board.ToeMau(b.object().position().xy());
    b.hp -= damage;
  }
  if (b.hp <= 0) {
    if (b.neck) board.ToeMauChem(b.neck);
    if (b.head) b.head->setActive(false);
    b.EnemyDead = true;
    b.iDied();
  }
  b.UpdateHP();
}

// The flying knife: shielded, he turns to the hero; else 5 hit points and blood where it struck.
template <class Boss>
void hitByKnife(Boss& b, const Ref<Object>& t) {
  if (b.EnemyDead) return b.UpdateHP();
  if (b.shielded()) {
    b.turnToHero();
    return b.UpdateHP();
  }
  b.hp -= 5;
  if (t) EffectController::Instance()->ToeMauFiDao(t);
  if (b.hp <= 0) {
    b.EnemyDead = true;
    b.iDied();
  }
  b.UpdateHP();
}

}  // namespace game::bosskit
