// The skeleton archer's start, physics step, patrol, aim, shot and reload.
#include "core/effect_controller.h"
#include "core/main_events_log.h"
#include "enemies/common/bone_kit.h"
#include "enemies/common/bone_steps.h"
#include "enemies/common/enemy_kit.h"
#include "enemies/common/soldier_steps.h"
#include "enemies/skeletons/linh_xuong_cung_ten.h"
#include "hero/zekri_movement_script.h"
#include "platform/describe.h"

namespace game {

// Drives the archer through his physics step: sleep and the disabling states come first, then the
// hero's disguise, a running attack, and last the shared watch step. Aiming only starts the attack
// animation and its cooldown; the animation's events come back through the relay to release the
// arrow and play the reload. Patrol and aim share `working` and `timeMaster`, so aiming also
// decides when the patrol may walk again.
COMPONENT(LinhXuongCungTen) {
  REQUIRED(boderInL, boderInR, boderOutL, boderOutR, startPoint, anim, MySpriteOBJ, BieuCam, Body);
  REQUIRED(GunHeadL, GunHeadR, muiTen);
  FIELDS(audios, napdan, bandan, speed, speedFollow, hp, lostTarget, watchDistance, attackDistance, KhienColl,
         maxTimeIlde, minTimeIdle, maxTimeWork, minTimeWork, layer, attackingTime, BatForce, BvParticle,
         ChamThanTrai, ChamThanPhai, matThan, noBom, NeedHide, ExplorRadius, head);
  STATE(PlayerScript, mainEvent, EnemyDead, stunning, vanging, canSeePlayer, attacking, MySpriteOriginalScale,
        player, target, dir, active, timeIdle, timeWork, timeMaster, working, stunningTime, matting, mattingTime,
        BVed, khoangCach, ChetChem, bvPar, parTG, tagTruocBV);
  OPERATIONS(Hit, DashOver, Exp, MatHut, BatRa, BaoVeAnh, ThoiBaoVe, HitBack, HitStun, HitIdle, Chem, Ban, Nap);
}

COMPONENT(LinhXuongCungTenAnimation) {
  REQUIRED(mainScript);
  OPERATIONS(Ban, nap);
}

void LinhXuongCungTenAnimation::Ban() { mainScript->Ban(); }
void LinhXuongCungTenAnimation::nap() { mainScript->Nap(); }

void LinhXuongCungTen::onStart() {
  if (!kit::startSkeleton(*this)) return;
  hideDazzleMarks();
}

void LinhXuongCungTen::onStep() {
  const Vec3 at = object().position();
  const Vec2 heroAt = player->position().xy();

  // Each way out of this step runs the timers, so a stun or dazzle also runs out while he sleeps.
  if (kit::asleepFar(*this, at.x, heroAt.x)) return runTimers();

  // The velocity is cleared only below this line, so a dead, stunned or dazzled archer keeps the
  // motion his body has.
  if (EnemyDead || stunning || vanging || matting) return runTimers();
  if (rigidBody) rigidBody->setVelocity({});

  // Tested before `attacking`, so a disguise ends the chase even in mid-attack; DiTuan then does
  // the waiting until the cooldown is over.
  if (PlayerScript->isTransing && !matThan) {
    stopChasing();
    DiTuan();
  } else if (attacking) {
    // He stands while the blow runs.
  } else {
    kit::boneWatchOrChase(*this, heroAt, at.y);
  }
  runTimers();
}

void LinhXuongCungTen::runTimers() {
  kit::stateRunsOut(stunning, stunningTime, *anim, "Stunning");
  // True only on the step that ends the dazzle, so the marks are hidden once.
  if (kit::stateRunsOut(matting, mattingTime, *anim, "Matting")) hideDazzleMarks();
}

void LinhXuongCungTen::hideDazzleMarks() {
  if (ChamThanTrai) ChamThanTrai->setActive(false);
  if (ChamThanPhai) ChamThanPhai->setActive(false);
}

// His pauses always last 1 s; while he shoots, the walk phase only waits.
void LinhXuongCungTen::DiTuan() {
  if (!working) {
    if (now() > timeMaster) kit::enterWalkPhase(working, timeMaster, timeWork, *anim);
    return;
  }
  // A walk phase can begin during an attack, for instance through HitBack; he then holds his place
  // while the deadline is renewed 1 s at a time.
  if (attacking) {
    if (now() > timeMaster) {
      timeMaster = now() + 1;
      anim->setBool("Idle", false);
    }
    return;
  }
  kit::stepTowardX(object(), target->position().x, speed);
  // The position is read again after the step, so reaching an inner point counts at once.
  target = kit::nextInnerPoint(target, boderInL, boderInR, object().position().x, facingRight());
  face(target);
  if (now() > timeMaster) kit::enterStandPhase(working, timeMaster, 1, *anim);
}

// He stands, faces the hero's side and shoots when the hero is in line.
void LinhXuongCungTen::DiXien() {
  target = kit::innerPointToward(player->position().x, object().position().x, boderInL, boderInR);
  face(target);
  // face() comes first because the ray follows `dir`. An `attackDistance` of 8 casts a ray of 7.5.
  if (!attacking && kit::rayMeetsHero(startPoint->position().xy(), dir, attackDistance - 0.5f, layer)) {
    attacking = true;
    anim->fire("Attack");
    run(AttackCoolDown());
  }
  if (working) {
    working = false;
    anim->setBool("Idle", true);
  }
  // Keeps him standing after the last aim: aimed at time 10, he walks again in DiTuan only after
  // 13, unless a hit resets the phase.
  timeMaster = now() + 3;
}

Routine LinhXuongCungTen::AttackCoolDown() {
  // `attackingTime` should outlast the animation's last "Ban", since that event turns "Attacking"
  // on and would do so again after this has cleared it.
  co_await waitSeconds(attackingTime);
  attacking = false;
  anim->setBool("Attacking", false);
}

// Each "Ban" of the attack animation shoots, whatever has become of the hero or the archer.
void LinhXuongCungTen::Ban() {
  // The side is read from the sprite when the event arrives, so a turn since the attack began
  // changes the gun head.
  const Ref<Object> gunHead = facingRight() ? GunHeadR : GunHeadL;
  Object& arrow = copyObject(*muiTen, gunHead->position());
  arrow.setLocalRotation(gunHead->localRotation());
  anim->setBool("Attacking", true);
  EffectController::Instance()->BanTen();
}

void LinhXuongCungTen::Nap() {
  if (audios) audios->play(napdan);
}

// Nothing forwards a blow to him; kept for a scene that binds it.
void LinhXuongCungTen::Chem() { kit::swordBlow(*this); }

// He never moves his inner points.
void LinhXuongCungTen::SetupTarget(Ref<Object> /*centre*/) {}

bool LinhXuongCungTen::facingRight() const { return kit::facesRight(*MySpriteOBJ); }

void LinhXuongCungTen::face(const Ref<Object>& point) {
  kit::faceToward(*MySpriteOBJ, MySpriteOriginalScale, dir, object().position().x, point->position().x);
}

void LinhXuongCungTen::stopChasing() {
  // A disguised hero brings this call on every step; the early return leaves the animator alone
  // after the first.
  if (!canSeePlayer) return;
  anim->setBool("Follow", false);
  canSeePlayer = false;
}

void LinhXuongCungTen::loseSight() {
  canSeePlayer = false;
  anim->setBool("Follow", false);
}

}  // namespace game
