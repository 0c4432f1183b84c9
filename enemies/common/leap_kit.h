// The leapers' shared steps: patrol, chase, the ballistic leap on the leaping layer, hits and the shield.
//
// The leaping skeleton and the two older leapers are one design: they patrol and chase like a skeleton,
// leap once at a hero in reach and die on the first thing they touch after that. The plain leaves are
// functions; the rest are templates over the caller's own fields (the names of the design), so that each
// class still writes its own start, step, leap and death in its own order.
#pragma once

#include "core/game.h"
#include "core/main_events_log.h"
#include "enemies/common/enemy_kit.h"
#include "platform/animation.h"
#include "platform/particles.h"
#include "platform/physics.h"

namespace game::kit {

// The layer of leaping bodies: it meets the hero's layers, the ground and every other body.
constexpr int kLeapingLayer = 18;
// How far below the lowest solid ground of the level a leap that met nothing ends.
constexpr float kBelowLevel = 10;

// Degrees above the facing: the angle as given facing right, mirrored (180 − angle) facing left.
float leapAngle(float gocBan, Vec2 dir);
// The aiming marker turns to the angle, the body flies along its right axis at `force`, and the object
// itself (not its children) moves to the leaping layer for good.
void launch(Object& self, Body& body, Object& jumpDir, float angle, float force);
// The height below which nothing of the level is left: the lowest solid shape, less kBelowLevel.
float levelFloor();
// A pit: the kill zones of the level.
bool isKillZone(const Object& other);
// The inner points swap; any other target stays.
void swapInnerPoint(Ref<Object>& target, const Ref<Object>& inL, const Ref<Object>& inR);

// ---- Over the leaper's own fields -----------------------------------------------------------------

// The start before the icons: the hub and the hero, the sprite facing right, the two phase lengths
// drawn once, and the emote markers hidden. Without a hero it logs, switches off and gives false.
template <class L>
bool startLeaping(L& l) {
  l.mainEvent = MainEventsLog::Instance();
  if (l.mainEvent) l.PlayerScript = l.mainEvent->ZekriMovScript;
  if (!l.PlayerScript) {
    logError(l.whereabouts(), ": no level hub with a hero (\"MainEventsLog\", \"ZekriMovScript\"); it stays off");
    l.setEnabled(false);
    return false;
  }
  l.player = l.PlayerScript->object();
  l.target = l.boderInL;
  l.MySpriteOriginalScale = l.MySpriteOBJ->localScale();
  turn(*l.MySpriteOBJ, l.MySpriteOriginalScale, l.dir, true);
  l.timeIdle = randomFloat(l.minTimeIdle, l.maxTimeIlde);
  l.timeWork = randomFloat(l.minTimeWork, l.maxTimeWork);
  l.working = true;
  l.timeMaster = now() + l.timeWork;
  l.stunningTime = now();
  if (l.ChamThanTrai) l.ChamThanTrai->setActive(false);
  if (l.ChamThanPhai) l.ChamThanPhai->setActive(false);
  return true;
}

// The sleep band: true while the hero is far. Falling asleep turns the body kinematic, which stops it,
// in mid-leap too; waking turns it dynamic again at rest.
template <class L>
bool restsAway(L& l, const Ref<Body>& body) {
  if (farFromHero(l.object().position().x, l.player->position().x)) {
    if (l.active) {
      l.active = false;
      fallAsleep(body, *l.anim);
    }
    return true;
  }
  if (!l.active) {
    l.active = true;
    wakeUp(body, *l.anim);
  }
  return false;
}

// The stun's end, asleep or awake.
template <class L>
void endStunWhenDue(L& l) {
  if (l.stunning && now() > l.stunningTime) {
    l.stunning = false;
    l.anim->setBool("Stunning", false);
  }
}

// Forgets the hero; losing sight is the same, for the inner points never move.
template <class L>
void forgetHero(L& l) {
  if (!l.canSeePlayer) return;
  l.canSeePlayer = false;
  l.anim->setBool("Follow", false);
}

// The forward sight ray.
template <class L>
void watchAhead(L& l) {
  if (rayMeetsHero(l.startPoint->position().xy(), l.dir, l.watchDistance, l.layer)) {
    l.canSeePlayer = true;
    l.anim->setBool("Follow", true);
  }
}

// The chased hero behind something or on a wall is lost.
template <class L>
void keepSight(L& l) {
  if (losesSight(kLineCastAndWallCling, l.startPoint->position().xy(), *l.PlayerScript, l.layer)) {
    l.canSeePlayer = false;
    l.anim->setBool("Follow", false);
  }
}

// One patrol step. Only the stand phase watches its deadline; a walking step first does `beforeWalking`.
template <class L, class Before>
void patrolStep(L& l, Before beforeWalking) {
  if (!l.working) {
    if (now() > l.timeMaster) enterWalkPhase(l.working, l.timeMaster, l.timeWork, *l.anim);
    return;
  }
  beforeWalking();
  stepTowardX(l.object(), l.target->position().x, l.speed);
  l.target = nextInnerPoint(l.target, l.boderInL, l.boderInR, l.object().position().x, facesRight(*l.MySpriteOBJ));
  faceToward(*l.MySpriteOBJ, l.MySpriteOriginalScale, l.dir, l.object().position().x, l.target->position().x);
  if (now() > l.timeMaster) enterStandPhase(l.working, l.timeMaster, l.timeIdle, *l.anim);
}

// One chase step: toward the hero, and when the attack ray finds him, `attacking` for good, "Attack" and
// `leap` at once; the walk phase is renewed either way.
template <class L, class Leap>
void chaseStep(L& l, Leap leap) {
  l.target = l.player;
  stepTowardX(l.object(), l.player->position().x, l.speedFollow);
  faceToward(*l.MySpriteOBJ, l.MySpriteOriginalScale, l.dir, l.object().position().x, l.player->position().x);
  if (rayMeetsHero(l.startPoint->position().xy(), l.dir, l.attackDistance - 0.5f, l.layer)) {
    l.attacking = true;
    l.anim->fire("Attack");
    leap();
  }
  if (!l.working) {
    l.working = true;
    l.anim->setBool("Idle", false);
  }
  l.timeMaster = now() + l.timeWork;
}

// The leap itself, after any cry: the launch, and the lowest point of the level for the fall.
template <class L>
void leapAtHero(L& l, Body& body) {
  launch(l.object(), body, *l.jumpDir, leapAngle(l.gocBan, l.dir), l.force);
  l.fallLimit = levelFloor();
}

// The step's decision once awake and free: the disguised hero is forgotten (in mid-leap too) and the
// leaper patrols, `confusion(true)`; a leaper in flight does nothing; else forget outside the territory,
// chase while seen, or look ahead, with a patrol step either way; then `confusion(false)`.
template <class L, class Confusion>
void decideStep(L& l, Confusion confusion) {
  if (l.PlayerScript->isTransing) {
    forgetHero(l);
    l.DiTuan();
    return confusion(true);
  }
  if (l.attacking) {
    // In flight: gravity and contacts decide.
  } else if (!heroInTerritory(l.player->position().xy(), l.boderOutL->position().x, l.boderOutR->position().x,
                              l.object().position().y)) {
    forgetHero(l);
    l.DiTuan();
  } else if (l.canSeePlayer) {
    l.DiXien();
    keepSight(l);
  } else {
    watchAhead(l);
    l.DiTuan();
  }
  confusion(false);
}

// A leap that went below the level, or into a pit, ends there: the leaper is removed without a death.
template <class L>
bool fellOut(L& l) {
  if (!l.attacking || l.EnemyDead || l.object().position().y >= l.fallLimit) return false;
  l.EnemyDead = true;
  l.object().destroy();
  return true;
}
template <class L>
void fallIntoPit(L& l, const Object& other) {
  if (!l.attacking || l.EnemyDead || !isKillZone(other)) return;
  l.EnemyDead = true;
  l.object().destroy();
}

// The armed contact: the hero touched is knocked down and slowed; whatever it was, the leaper is dead.
// True when the caller's death routine is due.
template <class L>
bool armedContact(L& l, const Object& other) {
  if (!l.tutu || l.EnemyDead) return false;
  if (other.tag() == "Player") l.PlayerScript->ZekriBiVo(l.object().position());
  l.EnemyDead = true;
  return true;
}

// A star: what it did. The caller dies on Critical and LastPoint, and turns on Shielded and Hurt.
enum class StarHit { Ignored, Shielded, Critical, LastPoint, Hurt };
template <class L>
StarHit takeStar(L& l) {
  if (l.EnemyDead) return StarHit::Ignored;
  if (l.BVed) return StarHit::Shielded;
  enterWalkPhase(l.working, l.timeMaster, l.timeWork, *l.anim);
  if (criticalRoll(l.mainEvent->crit)) {
    l.EnemyDead = true;
    return StarHit::Critical;
  }
  if (l.hp < 2) {
    l.EnemyDead = true;
    return StarHit::LastPoint;
  }
  --l.hp;
  return StarHit::Hurt;
}

// The hero beyond the outer limits.
template <class L>
bool heroOutsideLimits(const L& l) {
  const float x = l.player->position().x;
  return x < l.boderOutL->position().x || x > l.boderOutR->position().x;
}

// A star answered whole: death (then `critLabel` at the leaper's place on a critical one), or the turn.
template <class L, class Label>
void answerStar(L& l, Label critLabel) {
  const Vec3 at = l.object().position();
  switch (takeStar(l)) {
    case StarHit::Ignored: return;
    case StarHit::Critical:
      l.iDied();
      return critLabel(at);
    case StarHit::LastPoint: return l.iDied();
    case StarHit::Shielded:
    case StarHit::Hurt: break;
  }
  if (heroOutsideLimits(l))
    l.HitIdle();
  else
    l.HitBack();
}

// A dash or a blast on a living, unshielded leaper: dead, with blood at its place. True when the caller's
// death routine is due.
template <class L>
bool bleedToDeath(L& l) {
  if (l.EnemyDead || l.BVed) return false;
  l.EnemyDead = true;
  if (l.mainEvent->effController) l.mainEvent->effController->ToeMau(l.object().position().xy());
  return true;
}

// After a star: a 1 s pause when the hero stands outside the limits, else a walk; either way the inner
// points swap and it faces its target.
template <class L>
void turnAfterStar(L& l, bool pause) {
  if (pause)
    enterStandPhase(l.working, l.timeMaster, 1, *l.anim);
  else
    enterWalkPhase(l.working, l.timeMaster, l.timeWork, *l.anim);
  swapInnerPoint(l.target, l.boderInL, l.boderInR);
  faceToward(*l.MySpriteOBJ, l.MySpriteOriginalScale, l.dir, l.object().position().x, l.target->position().x);
}

// The witch's shield: the tag "EnemyBV" and the authored aura shown and played; off, "Enemy" and the
// aura stopped where it is.
template <class L>
void shieldLeaper(L& l, bool on) {
  l.BVed = on;
  l.object().setTag(on ? "EnemyBV" : "Enemy");
  if (!l.BvParticle) return;
  if (on) {
    l.BvParticle->object().setActive(true);
    l.BvParticle->play();
  } else {
    l.BvParticle->stop();
  }
}

template <class L>
void stunLeaper(L& l, float t) {
  if (l.EnemyDead) return;
  l.stunning = true;
  l.stunningTime = now() + t;
  l.anim->setBool("Stunning", true);
  l.anim->fire("Stun");
}

}  // namespace game::kit
