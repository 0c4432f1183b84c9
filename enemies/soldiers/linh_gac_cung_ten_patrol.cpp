// The archer's start, physics step, patrol, aim, shot and attack cry.
#include "core/audio_enemy.h"
#include "core/effect_controller.h"
#include "core/health_bar.h"
#include "core/main_events_log.h"
#include "enemies/common/enemy_kit.h"
#include "enemies/common/soldier_kit.h"
#include "enemies/common/soldier_steps.h"
#include "enemies/soldiers/linh_gac_cung_ten.h"
#include "hero/zekri_movement_script.h"
#include "platform/describe.h"

namespace game {

// Runs the archer's life outside of hits: a physics step that sleeps, stands helpless, is fooled
// by a disguise, or watches and aims. Each path through the step ends in runTimers(), which lets
// stun and dazzle expire. A shot is split in time: the animation relay calls Ban() to loose the
// arrow and raise the attack pose, and AttackCoolDown() later lowers it and frees him to watch
// again.
COMPONENT(LinhGacCungTen) {
  REQUIRED(boderInL, boderInR, boderOutL, boderOutR, GunHeadL, GunHeadR, startPoint, anim, MySpriteOBJ, BieuCam);
  FIELDS(GunHeadL, GunHeadR, speed, speedFollow, hp, lostTarget, watchDistance, attackDistance, KhienColl,
         maxTimeIlde, minTimeIdle, maxTimeWork, minTimeWork, layer, attackingTime, BatForce, ChamThanTrai,
         ChamThanPhai, BvParticle, matThan, noBom, ExplorRadius, head, neck, dashDamage, Body, muiTen);
  STATE(PlayerScript, mainEvent, EnemyDead, stunning, vanging, canSeePlayer, attacking, MySpriteOriginalScale,
        player, target, dir, active, timeIdle, timeWork, timeMaster, working, stunningTime, matting, mattingTime,
        BVed, matCheo, matcheohien, hbar, khoangCach, ChetNo, chetdash, timeBiChem, bvPar, parTG, getAu, audioS,
        keuTime, thankinh);
  OPERATIONS(Hit, HitFiDao, DashOver, MatHut, BatRa, Exp, HitBack, HitStun, HitIdle, BaoVeAnh, ThoiBaoVe,
             DuaDauRaDay, DuaDauRaDay2, Ban);
}

COMPONENT(LinhGacCungTenAnimation) {
  REQUIRED(mainScript);
  OPERATIONS(Ban);
}

void LinhGacCungTenAnimation::Ban() { mainScript->Ban(); }

void LinhGacCungTen::onStart() {
  // If the shared start fails, nothing after it is set up.
  if (!kit::startSoldier(*this)) return;
  hideMarks();

  hbar = object().get<HealthBar>();
}

void LinhGacCungTen::onStep() {
  const Vec3 at = object().position();
  const Vec2 heroAt = player->position().xy();

  // The timers run even while he sleeps, so a stun or dazzle does not outlast its time because the
  // hero walked away.
  if (kit::asleepFar(*this, at.x, heroAt.x)) return runTimers();

  // This test stands before the velocity is cleared, so a stunned, flung or dazzled body keeps the
  // motion it was given.
  if (EnemyDead || stunning || vanging || matting) return runTimers();
  if (rigidBody) rigidBody->setVelocity({});

  // Returns before the icon is hidden below; the disguise icon therefore goes out only on a step
  // when he is no longer fooled.
  if (kit::fooledByDisguise(*this)) return runTimers();

  if (!attacking) kit::watchOrChase(*this, heroAt, at.y);

  if (matcheohien) showDisguiseIcon(false);
  runTimers();
}

void LinhGacCungTen::runTimers() {
  kit::stateRunsOut(stunning, stunningTime, *anim, "Stunning");
  // The marks over his head belong to the dazzle, so they go out on the step that ends it; the
  // stun has none to hide.
  if (kit::stateRunsOut(matting, mattingTime, *anim, "Matting")) hideMarks();
}

void LinhGacCungTen::hideMarks() {
  // Either mark may be absent, so each is tested by itself.
  if (ChamThanTrai) ChamThanTrai->setActive(false);
  if (ChamThanPhai) ChamThanPhai->setActive(false);
}

void LinhGacCungTen::DiTuan() { kit::patrolStep(*this, 1, 1); }  // A fixed 1 s rest.

// He aims instead of chasing: he faces the inner point on the hero's side and stands there.
void LinhGacCungTen::DiXien() { kit::aimStep(*this); }

Routine LinhGacCungTen::AttackCoolDown() {
  co_await waitSeconds(attackingTime);
  // The flag and the animator's bool are cleared together: the first lets onStep() watch again,
  // the second ends the pose that Ban() set.
  attacking = false;
  anim->setBool("Attacking", false);
}

// A dead or dazzled archer whose animation still reaches its event looses nothing.
void LinhGacCungTen::Ban() {
  if (EnemyDead || matting) return;
  // The arrow leaves from one of the two bow points, chosen by dir, so dir must match the way he
  // faces.
  kit::loose(muiTen, *kit::bowPoint(dir, GunHeadL, GunHeadR));
  anim->setBool("Attacking", true);
  EffectController::Instance()->BanTen();
}

void LinhGacCungTen::KeuAtt() {
  // The cry waits on cryDue(), which is given his own keuTime, so one archer's cries do not hold
  // back another's.
  if (kit::cryDue(keuTime, 5)) kit::cry(*this, &AudioEnemy::KeuAttRanger);
}

void LinhGacCungTen::GetAudioSource() {
  kit::takeVoice(audioS, getAu, thankinh, 0);  // Never crazed.
}

bool LinhGacCungTen::facingRight() const { return kit::facesRight(*MySpriteOBJ); }

void LinhGacCungTen::face(const Ref<Object>& point) {
  kit::faceToward(*MySpriteOBJ, MySpriteOriginalScale, dir, object().position().x, point->position().x);
}

void LinhGacCungTen::stopChasing() {
  // The animator's bool and canSeePlayer must change together, or he would keep the follow
  // animation while on patrol.
  anim->setBool("Follow", false);
  canSeePlayer = false;
}

// The window stays where it is.
void LinhGacCungTen::loseSight() { stopChasing(); }

void LinhGacCungTen::showDisguiseIcon(bool shown) {
  if (matCheo) matCheo->setActive(shown);
  // Recorded even when there is no icon object, so onStep() stops asking for it to be hidden after
  // one call.
  matcheohien = shown;
}

}  // namespace game
