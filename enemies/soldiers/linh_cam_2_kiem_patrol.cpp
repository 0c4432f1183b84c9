// The reference soldier's start, physics step, patrol, chase, window recentring, blow and attack cry.
#include "core/audio_enemy.h"
#include "core/health_bar.h"
#include "core/main_events_log.h"
#include "enemies/common/enemy_kit.h"
#include "enemies/common/soldier_kit.h"
#include "enemies/soldiers/linh_cam_2_kiem.h"
#include "hero/zekri_movement_script.h"
#include "platform/describe.h"

namespace game {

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
  mainEvent = MainEventsLog::Instance();
  if (mainEvent) PlayerScript = mainEvent->ZekriMovScript;
  if (!PlayerScript) {
    logError(whereabouts(), ": no level hub with a hero (\"MainEventsLog\", \"ZekriMovScript\"); the soldier stays off");
    return setEnabled(false);
  }
  if (boderInL->position().x > boderInR->position().x ||
      boderInL->position().x < boderOutL->position().x || boderInR->position().x > boderOutR->position().x) {
    logError(whereabouts(), ": \"boderInL\" and \"boderInR\" must lie in that order between \"boderOutL\" and ",
             "\"boderOutR\"; the soldier stays off");
    return setEnabled(false);
  }
  rigidBody = object().get<platform::Body>();
  box = object().get<BoxShape>();
  circle = object().get<CircleShape>();

  player = PlayerScript->object();
  target = boderInL;

  MySpriteOriginalScale = MySpriteOBJ->localScale();
  kit::turn(*MySpriteOBJ, MySpriteOriginalScale, dir, true);

  timeIdle = randomFloat(minTimeIdle, maxTimeIlde);
  timeWork = randomFloat(minTimeWork, maxTimeWork);
  working = true;
  timeMaster = now() + timeWork;
  stunningTime = mattingTime = vangingTime = now();

  khoangCach = boderInR->position().x - boderInL->position().x;

  matCheo = kit::iconAt(mainEvent->MatCheo, *BieuCam);
  if (matCheo) matCheo->setActive(false);
  matcheohien = false;

  if (noBom) kit::iconAt(mainEvent->NoBomIcon, *BieuCam);

  hbar = object().get<HealthBar>();
}

void LinhCam2Kiem::onStep() {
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
    if (TestRag) anim->setBool("Idle", true);
  }

  if (EnemyDead || stunning || vanging || matting) return runTimers();
  if (rigidBody) rigidBody->setVelocity({});

  if (PlayerScript->isTransing && !matThan) {
    if (canSeePlayer) stopChasing();
    DiTuan();
    if (!matcheohien) showDisguiseIcon(true);
    return runTimers();
  }

  if (!attacking) {
    if (kit::heroInTerritory(heroAt, boderOutL->position().x, boderOutR->position().x, at.y)) {
      if (canSeePlayer) {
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
    } else {
      if (canSeePlayer) stopChasing();
      DiTuan();
    }
  }

  if (matcheohien) showDisguiseIcon(false);
  runTimers();
}

void LinhCam2Kiem::runTimers() {
  if (stunning && now() > stunningTime) {
    stunning = false;
    anim->setBool("Stunning", false);
  }
  if (matting && now() > mattingTime) {
    matting = false;
    anim->setBool("Matting", false);
  }
  if (vanging) {
    if (now() > vangingTime) {
      vanging = false;
      anim->setBool("Vanging", false);
    }
    kit::clampInsideLimits(object(), boderOutL->position().x, boderOutR->position().x);
  }
}

void LinhCam2Kiem::DiTuan() {
  if (!working || attacking) {
    if (now() > timeMaster) kit::enterWalkPhase(working, timeMaster, timeWork, *anim);
    return;
  }
  if (!target) target = kit::nextInnerPoint(target, boderInL, boderInR, object().position().x, facingRight());
  kit::stepTowardX(object(), target->position().x, speed);
  target = kit::nextInnerPoint(target, boderInL, boderInR, object().position().x, facingRight());
  face(target);
  if (now() > timeMaster) kit::enterStandPhase(working, timeMaster, timeIdle, *anim);
}

void LinhCam2Kiem::DiXien() {
  KeuAtt();
  target = player;
  kit::stepTowardX(object(), player->position().x, speedFollow);
  face(target);
  if (kit::rayMeetsHero(startPoint->position().xy(), dir, attackDistance - 0.5f, layer)) {
    attacking = true;
    anim->fire("Attack");
    run(AttackCoolDown());
  }
  if (!working) {
    working = true;
    anim->setBool("Idle", false);
  }
  timeMaster = now() + timeWork;
}

Routine LinhCam2Kiem::AttackCoolDown() {
  co_await waitSeconds(attackingTime);
  attacking = false;
}

// A corpse's attack animation may still reach its event; the dead strike nobody.
void LinhCam2Kiem::Chem() {
  if (EnemyDead) return;
  mainEvent->EnemyChemK();
  kit::strikeHero(startPoint->position().xy(), dir, attackDistance + 1, layer);
}

void LinhCam2Kiem::SetupTarget(Ref<Object> centre) {
  kit::recentreWindow(*boderInL, *boderInR, *boderOutL, *boderOutR, centre->position().x, khoangCach);
}

void LinhCam2Kiem::KeuAtt() {
  if (!kit::cryDue(keuTime, 5)) return;
  GetAudioSource();
  if (const Ref<AudioEnemy> bank = AudioEnemy::Instance(); bank && audioS) bank->KeuAttNormal(audioS, thankinh);
}

void LinhCam2Kiem::GetAudioSource() { kit::takeVoice(audioS, getAu, thankinh, mainEvent->ThanKinhRate); }

bool LinhCam2Kiem::facingRight() const { return kit::facesRight(*MySpriteOBJ); }

void LinhCam2Kiem::face(const Ref<Object>& point) {
  kit::faceToward(*MySpriteOBJ, MySpriteOriginalScale, dir, object().position().x, point->position().x);
}

void LinhCam2Kiem::stopChasing() {
  anim->setBool("Follow", false);
  canSeePlayer = false;
}

void LinhCam2Kiem::loseSight() {
  stopChasing();
  SetupTarget(object());
}

void LinhCam2Kiem::showDisguiseIcon(bool shown) {
  if (matCheo) matCheo->setActive(shown);
  matcheohien = shown;
}

}  // namespace game
