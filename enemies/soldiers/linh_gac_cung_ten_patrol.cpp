// The archer's start, physics step, patrol, aim, shot and attack cry.
#include "core/audio_enemy.h"
#include "core/effect_controller.h"
#include "core/health_bar.h"
#include "core/main_events_log.h"
#include "enemies/common/enemy_kit.h"
#include "enemies/common/soldier_kit.h"
#include "enemies/soldiers/linh_gac_cung_ten.h"
#include "hero/zekri_movement_script.h"
#include "platform/describe.h"

namespace game {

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

  hbar = object().get<HealthBar>();
}

void LinhGacCungTen::onStep() {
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

void LinhGacCungTen::runTimers() {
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

void LinhGacCungTen::hideMarks() {
  if (ChamThanTrai) ChamThanTrai->setActive(false);
  if (ChamThanPhai) ChamThanPhai->setActive(false);
}

void LinhGacCungTen::DiTuan() {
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
void LinhGacCungTen::DiXien() {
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

Routine LinhGacCungTen::AttackCoolDown() {
  co_await waitSeconds(attackingTime);
  attacking = false;
  anim->setBool("Attacking", false);
}

// A dead or dazzled archer whose animation still reaches its event looses nothing.
void LinhGacCungTen::Ban() {
  if (EnemyDead || matting) return;
  kit::loose(muiTen, *kit::bowPoint(dir, GunHeadL, GunHeadR));
  anim->setBool("Attacking", true);
  EffectController::Instance()->BanTen();
}

void LinhGacCungTen::KeuAtt() {
  if (!kit::cryDue(keuTime, 5)) return;
  GetAudioSource();
  if (const Ref<AudioEnemy> bank = AudioEnemy::Instance(); bank && audioS) bank->KeuAttRanger(audioS, thankinh);
}

void LinhGacCungTen::GetAudioSource() {
  kit::takeVoice(audioS, getAu, thankinh, 0);  // Never crazed.
}

bool LinhGacCungTen::facingRight() const { return kit::facesRight(*MySpriteOBJ); }

void LinhGacCungTen::face(const Ref<Object>& point) {
  kit::faceToward(*MySpriteOBJ, MySpriteOriginalScale, dir, object().position().x, point->position().x);
}

void LinhGacCungTen::stopChasing() {
  anim->setBool("Follow", false);
  canSeePlayer = false;
}

void LinhGacCungTen::showDisguiseIcon(bool shown) {
  if (matCheo) matCheo->setActive(shown);
  matcheohien = shown;
}

}  // namespace game
