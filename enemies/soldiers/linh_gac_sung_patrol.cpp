// The gunner's start, physics step, patrol, aim, shot, reload and attack cry.
#include "core/audio_enemy.h"
#include "core/effect_controller.h"
#include "core/main_events_log.h"
#include "enemies/common/enemy_kit.h"
#include "enemies/common/soldier_kit.h"
#include "enemies/soldiers/linh_gac_sung.h"
#include "hero/zekri_movement_script.h"
#include "platform/describe.h"

namespace game {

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

void LinhGacSungAnimation::Ban() { mainScript->Ban(); }
void LinhGacSungAnimation::nap() { mainScript->Nap(); }

void LinhGacSung::onStart() {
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
  stunningTime = mattingTime = now();

  khoangCach = boderInR->position().x - boderInL->position().x;
  hideMarks();

  matCheo = kit::iconAt(mainEvent->MatCheo, *BieuCam);
  if (matCheo) matCheo->setActive(false);
  matcheohien = false;

  if (noBom) kit::iconAt(mainEvent->NoBomIcon, *BieuCam);

}

void LinhGacSung::onStep() {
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
          stopChasing();  // The window stays where it is.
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

void LinhGacSung::runTimers() {
  if (stunning && now() > stunningTime) {
    stunning = false;
    anim->setBool("Stunning", false);
  }
  if (matting && now() > mattingTime) {
    matting = false;
    anim->setBool("Matting", false);
    hideMarks();
  }
}

void LinhGacSung::hideMarks() {
  if (ChamThanTrai) ChamThanTrai->setActive(false);
  if (ChamThanPhai) ChamThanPhai->setActive(false);
}

void LinhGacSung::DiTuan() {
  if (working && attacking) {
    if (now() > timeMaster) kit::enterWalkPhase(working, timeMaster, 1, *anim);
    return;
  }
  if (!working) {
    if (now() > timeMaster) kit::enterWalkPhase(working, timeMaster, timeWork, *anim);
    return;
  }
  if (!target) target = kit::nextInnerPoint(target, boderInL, boderInR, object().position().x, facingRight());
  kit::stepTowardX(object(), target->position().x, speed);
  target = kit::nextInnerPoint(target, boderInL, boderInR, object().position().x, facingRight());
  face(target);
  if (now() > timeMaster) kit::enterStandPhase(working, timeMaster, 1, *anim);  // A fixed 1 s rest.
}

// He aims instead of chasing: he faces the inner point on the hero's side and stands there.
void LinhGacSung::DiXien() {
  target = kit::innerPointToward(player->position().x, object().position().x, boderInL, boderInR);
  KeuAtt();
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
  kit::strikeHero(startPoint->position().xy(), dir, attackDistance, layer, kit::Wound::Shot);
}

void LinhGacSung::Nap() { audios->play(napdan); }

void LinhGacSung::KeuAtt() {
  if (!kit::cryDue(keuTime, 5)) return;
  GetAudioSource();
  if (const Ref<AudioEnemy> bank = AudioEnemy::Instance(); bank && audioS) bank->KeuAttRanger(audioS, thankinh);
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

void LinhGacSung::showDisguiseIcon(bool shown) {
  if (matCheo) matCheo->setActive(shown);
  matcheohien = shown;
}

}  // namespace game
