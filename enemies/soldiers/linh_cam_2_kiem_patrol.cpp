// The reference soldier's start, physics step, patrol, chase, window recentring, blow and attack cry.
#include "core/audio_enemy.h"
#include "core/health_bar.h"
#include "core/main_events_log.h"
#include "enemies/common/enemy_kit.h"
#include "enemies/common/soldier_kit.h"
#include "enemies/common/soldier_steps.h"
#include "enemies/soldiers/linh_cam_2_kiem.h"
#include "hero/zekri_movement_script.h"
#include "platform/describe.h"

namespace game {

// Runs the soldier from his physics step, which passes a series of gates: sleep when far off, then
// death and the helpless states, then the hero's disguise. Only a soldier who gets through them
// and is not attacking watches or chases. Every path ends in runTimers, so stuns and throws run
// out even while he sleeps. An attack holds him until AttackCoolDown clears attacking, and losing
// sight of the hero moves his patrol window to where he stands.
ENUM(LinhCam2Kiem::Linh, "KhongKhien", "CoKhien");

COMPONENT(LinhCam2Kiem) {
  REQUIRED(boderInL, boderInR, boderOutL, boderOutR, startPoint, anim, MySpriteOBJ, BieuCam);
  FIELDS(speed, speedFollow, hp, loaiLinh, lostTarget, watchDistance, attackDistance, KhienColl, maxTimeIlde,
         minTimeIdle, maxTimeWork, minTimeWork, layer, attackingTime, BatForce, BvParticle, matThan, noBom,
         TestRag, bienDo, ExplorRadius, head, neck, dashDamage, Body);
  STATE(PlayerScript, mainEvent, EnemyDead, stunning, vanging, canSeePlayer, attacking, MySpriteOriginalScale,
        player, target, dir, active, timeIdle, timeWork, timeMaster, working, stunningTime, matting, mattingTime,
        BVed, vangingTime, matCheo, matcheohien, hbar, khoangCach, ChetNo, chetdash, timeBiChem, bvPar, parTG,
        getAu, audioS, keuTime, thankinh);
  OPERATIONS(Hit, HitFiDao, DashOver, MatHut, BatRa, Exp, HitBack, HitStun, HitIdle, BaoVeAnh, ThoiBaoVe,
             DuaDauRaDay, DuaDauRaDay2, BTh, Chem);
}

COMPONENT(LinhCam2KiemAnimation) {
  REQUIRED(mainScript);
  OPERATIONS(Chem);
}

void LinhCam2KiemAnimation::Chem() { mainScript->Chem(); }

void LinhCam2Kiem::onStart() {
  // A failed start leaves the rest undone.
  if (!kit::startSoldier(*this)) return;
  vangingTime = now();

  hbar = object().get<HealthBar>();
}

void LinhCam2Kiem::onStep() {
  const Vec3 at = object().position();
  const Vec2 heroAt = player->position().xy();

  if (kit::asleepFar(*this, at.x, heroAt.x, TestRag)) return runTimers();

  if (EnemyDead || stunning || vanging || matting) return runTimers();
  // Stands below the gate on purpose: zeroing the velocity while vanging is set would cancel the
  // push of a throw.
  if (rigidBody) rigidBody->setVelocity({});

  if (kit::fooledByDisguise(*this)) return runTimers();

  if (!attacking) kit::watchOrChase(*this, heroAt, at.y);

  // Reached only when the disguise does not fool him in this step, so an icon left from an earlier
  // one is hidden here.
  if (matcheohien) showDisguiseIcon(false);
  // The flags were tested above, so a state that ends here frees him from the next step on.
  runTimers();
}

void LinhCam2Kiem::runTimers() {
  kit::stateRunsOut(stunning, stunningTime, *anim, "Stunning");
  kit::stateRunsOut(matting, mattingTime, *anim, "Matting");
  if (vanging) {
    if (now() > vangingTime) {
      vanging = false;
      anim->setBool("Vanging", false);
    }
    // Outside the deadline test, so he is held between the outer borders on the throw's last step
    // too.
    kit::clampInsideLimits(object(), boderOutL->position().x, boderOutR->position().x);
  }
}

void LinhCam2Kiem::DiTuan() { kit::patrolStep(*this, timeWork, timeIdle); }

void LinhCam2Kiem::DiXien() { kit::chaseStep(*this); }

Routine LinhCam2Kiem::AttackCoolDown() {
  co_await waitSeconds(attackingTime);
  // Needs no test for death, because onStep turns a dead soldier away before it looks at
  // attacking.
  attacking = false;
}

// A corpse's attack animation may still reach its event; the dead strike nobody.
void LinhCam2Kiem::Chem() { kit::swordBlow(*this); }

void LinhCam2Kiem::SetupTarget(Ref<Object> centre) {
  kit::recentreWindow(*boderInL, *boderInR, *boderOutL, *boderOutR, centre->position().x, khoangCach);
}

void LinhCam2Kiem::KeuAtt() {
  if (kit::cryDue(keuTime, 5)) kit::cry(*this, &AudioEnemy::KeuAttNormal);
}

void LinhCam2Kiem::GetAudioSource() { kit::takeVoice(audioS, getAu, thankinh, mainEvent->ThanKinhRate); }

bool LinhCam2Kiem::facingRight() const { return kit::facesRight(*MySpriteOBJ); }

void LinhCam2Kiem::face(const Ref<Object>& point) {
  // Only the two x values are compared, so a point's height has no effect on how he faces.
  kit::faceToward(*MySpriteOBJ, MySpriteOriginalScale, dir, object().position().x, point->position().x);
}

void LinhCam2Kiem::stopChasing() {
  // The animation flag and canSeePlayer go down together, or he would go on playing the chase
  // after giving it up.
  anim->setBool("Follow", false);
  canSeePlayer = false;
}

void LinhCam2Kiem::loseSight() {
  stopChasing();
  // The window is centred on himself, so he patrols around the place where he lost the hero and
  // not his old post.
  SetupTarget(object());
}

void LinhCam2Kiem::showDisguiseIcon(bool shown) {
  if (matCheo) matCheo->setActive(shown);
  matcheohien = shown;
}

}  // namespace game
