// The skeleton archer's start, physics step, patrol, aim, shot and reload.
#include "core/effect_controller.h"
#include "core/main_events_log.h"
#include "enemies/common/bone_kit.h"
#include "enemies/common/enemy_kit.h"
#include "enemies/skeletons/linh_xuong_cung_ten.h"
#include "hero/zekri_movement_script.h"
#include "platform/describe.h"

namespace game {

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
  mainEvent = MainEventsLog::Instance();
  if (mainEvent) PlayerScript = mainEvent->ZekriMovScript;
  if (!PlayerScript) {
    logError(whereabouts(), ": no level hub with a hero (\"MainEventsLog\", \"ZekriMovScript\"); the skeleton stays off");
    return setEnabled(false);
  }
  if (!kit::windowInsideLimits(*boderInL, *boderInR, *boderOutL, *boderOutR)) {
    logError(whereabouts(), ": \"boderInL\" and \"boderInR\" must lie in that order between \"boderOutL\" and ",
             "\"boderOutR\"; the skeleton stays off");
    return setEnabled(false);
  }
  rigidBody = object().get<platform::Body>();
  player = PlayerScript->object();
  target = boderInL;

  MySpriteOriginalScale = MySpriteOBJ->localScale();
  kit::turn(*MySpriteOBJ, MySpriteOriginalScale, dir, true);

  timeIdle = randomFloat(minTimeIdle, maxTimeIlde);
  timeWork = randomFloat(minTimeWork, maxTimeWork);
  working = true;
  timeMaster = now() + timeWork;
  stunningTime = mattingTime = now();

  khoangCach = boderInR->position().x - boderInL->position().x;
  hideDazzleMarks();
}

void LinhXuongCungTen::onStep() {
  const Vec3 at = object().position();
  const Vec2 heroAt = player->position().xy();

  if (kit::farFromHero(at.x, heroAt.x)) {
    if (active) {
      active = false;
      kit::fallAsleep(rigidBody, *anim);
    }
    return runTimers();
  }
  if (!active) {
    active = true;
    kit::wakeUp(rigidBody, *anim);
  }

  if (EnemyDead || stunning || vanging || matting) return runTimers();
  if (rigidBody) rigidBody->setVelocity({});

  if (PlayerScript->isTransing && !matThan) {
    stopChasing();
    DiTuan();
  } else if (attacking) {
    // He stands while the blow runs.
  } else if (!kit::heroInTerritory(heroAt, boderOutL->position().x, boderOutR->position().x, at.y)) {
    stopChasing();
    DiTuan();
  } else if (canSeePlayer) {
    DiXien();
    if (kit::losesSight(kit::kLineCastAndWallCling, startPoint->position().xy(), *PlayerScript, layer))
      loseSight();
  } else {
    if (kit::rayMeetsHero(startPoint->position().xy(), dir, watchDistance, layer)) {
      canSeePlayer = true;
      anim->setBool("Follow", true);
    }
    DiTuan();
  }
  runTimers();
}

void LinhXuongCungTen::runTimers() {
  if (stunning && now() > stunningTime) {
    stunning = false;
    anim->setBool("Stunning", false);
  }
  if (matting && now() > mattingTime) {
    matting = false;
    anim->setBool("Matting", false);
    hideDazzleMarks();
  }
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
  if (attacking) {
    if (now() > timeMaster) {
      timeMaster = now() + 1;
      anim->setBool("Idle", false);
    }
    return;
  }
  kit::stepTowardX(object(), target->position().x, speed);
  target = kit::nextInnerPoint(target, boderInL, boderInR, object().position().x, facingRight());
  face(target);
  if (now() > timeMaster) kit::enterStandPhase(working, timeMaster, 1, *anim);
}

// He stands, faces the hero's side and shoots when the hero is in line.
void LinhXuongCungTen::DiXien() {
  target = kit::innerPointToward(player->position().x, object().position().x, boderInL, boderInR);
  face(target);
  if (!attacking && kit::rayMeetsHero(startPoint->position().xy(), dir, attackDistance - 0.5f, layer)) {
    attacking = true;
    anim->fire("Attack");
    run(AttackCoolDown());
  }
  if (working) {
    working = false;
    anim->setBool("Idle", true);
  }
  timeMaster = now() + 3;
}

Routine LinhXuongCungTen::AttackCoolDown() {
  co_await waitSeconds(attackingTime);
  attacking = false;
  anim->setBool("Attacking", false);
}

// Each "Ban" of the attack animation shoots, whatever has become of the hero or the archer.
void LinhXuongCungTen::Ban() {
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
void LinhXuongCungTen::Chem() {
  if (EnemyDead) return;
  mainEvent->EnemyChemK();
  kit::strikeHero(startPoint->position().xy(), dir, attackDistance + 1, layer);
}

// He never moves his inner points.
void LinhXuongCungTen::SetupTarget(Ref<Object> /*centre*/) {}

bool LinhXuongCungTen::facingRight() const { return kit::facesRight(*MySpriteOBJ); }

void LinhXuongCungTen::face(const Ref<Object>& point) {
  kit::faceToward(*MySpriteOBJ, MySpriteOriginalScale, dir, object().position().x, point->position().x);
}

void LinhXuongCungTen::stopChasing() {
  if (!canSeePlayer) return;
  anim->setBool("Follow", false);
  canSeePlayer = false;
}

void LinhXuongCungTen::loseSight() {
  canSeePlayer = false;
  anim->setBool("Follow", false);
}

}  // namespace game
