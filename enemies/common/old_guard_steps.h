// The older guards' shared steps: templates over a guard's own fields, one step of his design each.
#pragma once

#include "core/main_events_log.h"
#include "enemies/common/bone_kit.h"
#include "enemies/common/enemy_kit.h"
#include "enemies/common/old_guard_kit.h"
#include "hero/zekri_movement_script.h"
#include "platform/log.h"

// Each template reads the fields and calls the steps of the guard it is given (LinhCamKiem, LinhDash,
// LinhGai), so that every class still writes its own handlers in its own order.
namespace game::kit {

// A line cast and a grounded dashing hero lose an older guard; a wall cling does not.
constexpr SightLoss kOldGuardSight{
    .lineCast = true, .dashing = SightLoss::Dashing::LostWhenGrounded, .wallClingLoses = false};

// The start: the hub by its tag and the hero, the window's order, the body and the facing. False when
// he stays off (logged).
template <class Guard>
bool startOldGuard(Guard& g) {
  g.mainEvent = hubByTag();
  if (g.mainEvent) g.PlayerScript = g.mainEvent->ZekriMovScript;
  if (!g.PlayerScript) {
    logError(g.whereabouts(),
             ": no hub tagged \"MainEventLog\" with a hero (\"ZekriMovScript\"); the guard stays off");
    g.setEnabled(false);
    return false;
  }
  if (!windowInsideLimits(*g.boderInL, *g.boderInR, *g.boderOutL, *g.boderOutR)) {
    logError(g.whereabouts(),
             ": \"boderInL\" and \"boderInR\" must lie in that order between \"boderOutL\" and ",
             "\"boderOutR\"; the guard stays off");
    g.setEnabled(false);
    return false;
  }
  g.rigidBody = g.object().template get<platform::Body>();
  g.player = g.PlayerScript->object();
  g.target = g.boderInL;
  g.MySpriteOriginalScale = g.MySpriteOBJ->localScale();
  turn(*g.MySpriteOBJ, g.MySpriteOriginalScale, g.dir, true);
  return true;
}

// The hero in the territory: chased while seen (until he is lost), else watched for ahead while
// patrolling; out of it, forgotten.
template <class Guard>
void watchOrChaseOld(Guard& g, Vec2 heroAt, float atY) {
  if (heroInTerritory(heroAt, g.boderOutL->position().x, g.boderOutR->position().x, atY)) {
    if (g.canSeePlayer) {
      g.DiXien();
      if (losesSight(kOldGuardSight, g.startPoint->position().xy(), *g.PlayerScript, g.layer))
        g.stopChasing();
    } else {
      if (rayMeetsHero(g.startPoint->position().xy(), g.dir, g.watchDistance, g.layer)) {
        g.canSeePlayer = true;
        g.anim->setBool("Follow", true);
      }
      g.DiTuan();
    }
  } else {
    if (g.canSeePlayer) g.stopChasing();
    g.DiTuan();
  }
}

// The patrol, without pauses: on toward the target, turning at the inner points.
template <class Guard>
void oldPatrolStep(Guard& g) {
  stepTowardX(g.object(), g.target->position().x, g.speed);
  g.target =
      nextInnerPoint(g.target, g.boderInL, g.boderInR, g.object().position().x, facesRight(*g.MySpriteOBJ));
  g.face(g.target);
}

// The chase: toward the hero at `speedFollow`, the attack when the ray 0.5 shorter than
// `attackDistance` meets him.
template <class Guard>
void oldChaseStep(Guard& g) {
  g.target = g.player;
  stepTowardX(g.object(), g.player->position().x, g.speedFollow);
  g.face(g.target);
  if (rayMeetsHero(g.startPoint->position().xy(), g.dir, g.attackDistance - 0.5f, g.layer)) {
    g.attacking = true;
    g.anim->fire("Attack");
    g.run(g.AttackCoolDown());
  }
}

// The death: counted, the fall, the remains, gone in 3 s.
template <class Guard>
void fallAsRemains(Guard& g) {
  g.PlayerScript->ZekriKilledEnemy(g.object().position());
  g.anim->fire("Die");
  stillRemains(g.object(), g.rigidBody);
  g.object().destroy(3);
}

}  // namespace game::kit
