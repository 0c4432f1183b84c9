// The gunner's start, physics step, patrol, aim, shot, reload and attack cry.
#include "core/audio_enemy.h"
#include "core/effect_controller.h"
#include "core/main_events_log.h"
#include "enemies/common/enemy_kit.h"
#include "enemies/common/soldier_kit.h"
#include "enemies/common/soldier_steps.h"
#include "enemies/soldiers/linh_gac_sung.h"
#include "hero/zekri_movement_script.h"
#include "platform/describe.h"

namespace game {

// Runs the gunner's step and his shot. onStep sorts out sleep, helpless states and the hero's
// disguise first, and then lets watchOrChase choose between DiTuan and DiXien, unless an attack is
// under way. The shot itself does not come from the step: the sprite's animation events reach Ban
// and Nap through the relay component. AttackCoolDown clears attacking, which gives him back his
// walk.
COMPONENT(LinhGacSung) {
  REQUIRED(boderInL, boderInR, boderOutL, boderOutR, GunHead, audios, startPoint, anim, MySpriteOBJ, BieuCam);
  FIELDS(GunHead, audios, napdan, bandan, speed, speedFollow, hp, lostTarget, watchDistance, attackDistance,
         KhienColl, maxTimeIlde, minTimeIdle, maxTimeWork, minTimeWork, layer, attackingTime, BatForce,
         ChamThanTrai, ChamThanPhai, BvParticle, matThan, noBom, ExplorRadius, head, neck, Body);
  STATE(PlayerScript, mainEvent, EnemyDead, stunning, vanging, canSeePlayer, attacking, MySpriteOriginalScale,
        player, target, dir, active, timeIdle, timeWork, timeMaster, working, stunningTime, matting, mattingTime,
        BVed, matCheo, matcheohien, khoangCach, ChetNo, chetdash, bvPar, parTG, getAu, audioS, keuTime,
        thankinh);
  OPERATIONS(Hit, HitFiDao, DashOver, MatHut, Exp, HitBack, HitStun, HitIdle, BaoVeAnh, ThoiBaoVe, DuaDauRaDay,
             DuaDauRaDay2, Ban, Nap);
}

COMPONENT(LinhGacSungAnimation) {
  REQUIRED(mainScript);
  OPERATIONS(Ban, nap);
}

// The events arrive at the component on the sprite, while the state they need lies in the gunner,
// so both are only passed on.
void LinhGacSungAnimation::Ban() { mainScript->Ban(); }
void LinhGacSungAnimation::nap() { mainScript->Nap(); }

void LinhGacSung::onStart() {
  // The marks are touched only after a successful start.
  if (!kit::startSoldier(*this)) return;
  hideMarks();
}

void LinhGacSung::onStep() {
  const Vec3 at = object().position();
  const Vec2 heroAt = player->position().xy();

  // Each way out of the step runs the timers, so a stun or dazzle also ends on time while he
  // sleeps or faces a disguise.
  if (kit::asleepFar(*this, at.x, heroAt.x)) return runTimers();

  // The velocity is cleared only past this test, so a dead, stunned or dazzled body keeps the
  // motion it has.
  if (EnemyDead || stunning || vanging || matting) return runTimers();
  if (rigidBody) rigidBody->setVelocity({});

  if (kit::fooledByDisguise(*this)) return runTimers();

  // While attacking is set he neither walks nor looks for the hero; AttackCoolDown opens this
  // branch again after attackingTime.
  if (!attacking) kit::watchOrChase(*this, heroAt, at.y);

  if (matcheohien) showDisguiseIcon(false);
  runTimers();
}

void LinhGacSung::runTimers() {
  kit::stateRunsOut(stunning, stunningTime, *anim, "Stunning");
  // The marks go in the same step that ends the dazzle, and not at each step without one.
  if (kit::stateRunsOut(matting, mattingTime, *anim, "Matting")) hideMarks();
}

void LinhGacSung::hideMarks() {
  if (ChamThanTrai) ChamThanTrai->setActive(false);
  if (ChamThanPhai) ChamThanPhai->setActive(false);
}

void LinhGacSung::DiTuan() { kit::patrolStep(*this, 1, 1); }  // A fixed 1 s rest.

// He aims instead of chasing: he faces the inner point on the hero's side and stands there.
void LinhGacSung::DiXien() { kit::aimStep(*this); }

Routine LinhGacSung::AttackCoolDown() {
  co_await waitSeconds(attackingTime);
  attacking = false;
  anim->setBool("Attacking", false);
}

// A dead or dazzled gunner whose animation still reaches its event fires nothing.
void LinhGacSung::Ban() {
  if (EnemyDead || matting) return;
  EffectController::Instance()->FireInTheGun(GunHead->position().xy(), dir);
  audios->play(bandan);
  // The smoke rises at the muzzle, but the hit is measured from startPoint, the origin of his
  // other rays, along the dir that face last set.
  kit::strikeHero(startPoint->position().xy(), dir, attackDistance, layer, kit::Wound::Shot);
}

void LinhGacSung::Nap() { audios->play(napdan); }

void LinhGacSung::KeuAtt() {
  // DiXien can ask for this at each step; keuTime holds the cries 5 s apart.
  if (kit::cryDue(keuTime, 5)) kit::cry(*this, &AudioEnemy::KeuAttRanger);
}

void LinhGacSung::GetAudioSource() {
  kit::takeVoice(audioS, getAu, thankinh, 0);  // Never crazed.
}

bool LinhGacSung::facingRight() const { return kit::facesRight(*MySpriteOBJ); }

void LinhGacSung::face(const Ref<Object>& point) {
  kit::faceToward(*MySpriteOBJ, MySpriteOriginalScale, dir, object().position().x, point->position().x);
}

void LinhGacSung::stopChasing() {
  anim->setBool("Follow", false);
  canSeePlayer = false;
}

// The window stays where it is.
void LinhGacSung::loseSight() { stopChasing(); }

void LinhGacSung::showDisguiseIcon(bool shown) {
  if (matCheo) matCheo->setActive(shown);
  // Follows the request even without an icon, so the test in onStep stays correct.
  matcheohien = shown;
}

}  // namespace game
