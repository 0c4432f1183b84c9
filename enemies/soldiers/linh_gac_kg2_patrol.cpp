// The shielded guard's start, physics step, patrol, chase, window recentring, blow and strong attack cry.
#include "core/audio_enemy.h"
#include "core/health_bar.h"
#include "core/main_events_log.h"
#include "enemies/common/enemy_kit.h"
#include "enemies/common/soldier_kit.h"
#include "enemies/common/soldier_steps.h"
#include "enemies/soldiers/linh_gac_kg2.h"
#include "hero/zekri_movement_script.h"
#include "platform/describe.h"

namespace game {

// Gives the shielded guard his start, physics step and sword attack. onStep() lets sleep, death,
// stun, fling, dazzle and disguise each cut the step short, and otherwise runs the shared
// watch-or-chase step unless he is attacking. runTimers() closes every path, ending these states
// and keeping a flung guard inside the outer limits. The window's width, held in khoangCach, is
// what SetupTarget() uses to rebuild the patrol around the hero or himself.
COMPONENT(LinhGacKG2) {
  REQUIRED(boderInL, boderInR, boderOutL, boderOutR, startPoint, KhienColl, anim, MySpriteOBJ, BieuCam);
  FIELDS(speed, speedFollow, hp, lostTarget, watchDistance, attackDistance, maxTimeIlde,
         minTimeIdle, maxTimeWork, minTimeWork, layer, attackingTime, BatForce, BvParticle, matThan, noBom,
         bienDo, ExplorRadius, head, neck, dashDamage, Body);
  STATE(PlayerScript, mainEvent, EnemyDead, stunning, vanging, canSeePlayer, attacking, MySpriteOriginalScale,
        player, target, dir, active, timeIdle, timeWork, timeMaster, working, stunningTime, matting, mattingTime,
        BVed, vangingTime, matCheo, matcheohien, hbar, khoangCach, ChetNo, chetdash, timeBiChem, bvPar, parTG,
        getAu, audioS, keuTime, thankinh);
  OPERATIONS(Hit, HitFiDao, DashOver, MatHut, BatRa, Exp, HitBack, HitStun, HitIdle, BaoVeAnh, ThoiBaoVe,
             DuaDauRaDay, DuaDauRaDay2, BTh, Chem);
}

COMPONENT(LinhGacKG2Animation) {
  REQUIRED(mainScript);
  OPERATIONS(Chem);
}

void LinhGacKG2Animation::Chem() { mainScript->Chem(); }

void LinhGacKG2::onStart() {
  if (!kit::startSoldier(*this)) return;
  // No fling is under way at the start, so the deadline is simply the present.
  vangingTime = now();

  hbar = object().get<HealthBar>();
}

void LinhGacKG2::onStep() {
  const Vec3 at = object().position();
  const Vec2 heroAt = player->position().xy();

  // Even asleep he runs the timers, so a fling that carries him out of range still ends and is
  // still clamped.
  if (kit::asleepFar(*this, at.x, heroAt.x)) return runTimers();

  // Placed before the velocity is cleared, or the push from a shield bounce would be lost.
  if (EnemyDead || stunning || vanging || matting) return runTimers();
  if (rigidBody) rigidBody->setVelocity({});

  // A fooled guard leaves here with his icon still showing; it is hidden further down once he is
  // fooled no more.
  if (kit::fooledByDisguise(*this)) return runTimers();

  if (!attacking) kit::watchOrChase(*this, heroAt, at.y);

  if (matcheohien) showDisguiseIcon(false);
  runTimers();
}

void LinhGacKG2::runTimers() {
  kit::stateRunsOut(stunning, stunningTime, *anim, "Stunning");
  kit::stateRunsOut(matting, mattingTime, *anim, "Matting");
  if (vanging) {
    if (now() > vangingTime) {
      vanging = false;
      anim->setBool("Vanging", false);
    }
    // Stands outside the deadline test, so he is clamped on the very step that ends the fling too.
    // The fling is a push on the body, which knows nothing of the limits.
    kit::clampInsideLimits(object(), boderOutL->position().x, boderOutR->position().x);
  }
}

// Walk and rest lengths are his own timeWork and timeIdle, read afresh at each step.
void LinhGacKG2::DiTuan() { kit::patrolStep(*this, timeWork, timeIdle); }

void LinhGacKG2::DiXien() { kit::chaseStep(*this); }

Routine LinhGacKG2::AttackCoolDown() {
  co_await waitSeconds(attackingTime);
  // Until this runs, onStep() skips the watch-or-chase step, so he neither walks nor starts
  // another attack from there.
  attacking = false;
}

// A corpse's attack animation may still reach its event; the dead strike nobody.
void LinhGacKG2::Chem() { kit::swordBlow(*this); }

void LinhGacKG2::SetupTarget(Ref<Object> centre) {
  // A width of 4 centred on x 20 asks for inner points at 18 and 22; the outer limits are passed
  // along so the window can be kept within them.
  kit::recentreWindow(*boderInL, *boderInR, *boderOutL, *boderOutR, centre->position().x, khoangCach);
}

void LinhGacKG2::KeuAtt() {
  // He cries only when cryDue() allows it, judged by his own keuTime.
  if (kit::cryDue(keuTime, 5)) kit::cry(*this, &AudioEnemy::KeuAttStrong);
}

// The chance of a crazed voice comes from the level hub, so mainEvent must be set before this is
// called.
void LinhGacKG2::GetAudioSource() { kit::takeVoice(audioS, getAu, thankinh, mainEvent->ThanKinhRate); }

bool LinhGacKG2::facingRight() const { return kit::facesRight(*MySpriteOBJ); }

void LinhGacKG2::face(const Ref<Object>& point) {
  kit::faceToward(*MySpriteOBJ, MySpriteOriginalScale, dir, object().position().x, point->position().x);
}

void LinhGacKG2::stopChasing() {
  // Cleared as a pair, so the animation and the chase decision agree.
  anim->setBool("Follow", false);
  canSeePlayer = false;
}

void LinhGacKG2::loseSight() {
  stopChasing();
  // Recentres on himself, so he patrols where he lost the hero instead of walking back to the old
  // window.
  SetupTarget(object());
}

void LinhGacKG2::showDisguiseIcon(bool shown) {
  if (matCheo) matCheo->setActive(shown);
  // The flag follows the request even without an icon, which keeps the test in onStep() from
  // repeating.
  matcheohien = shown;
}

}  // namespace game
