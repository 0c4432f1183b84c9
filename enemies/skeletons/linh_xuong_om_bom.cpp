// The bomb-carrying skeleton's start, physics step, patrol, chase, blow and self-blast, and his relay.
#include "core/main_events_log.h"
#include "enemies/common/bomb_kit.h"
#include "enemies/common/bone_kit.h"
#include "enemies/common/enemy_kit.h"
#include "enemies/skeletons/linh_xuong_om_bom.h"
#include "hero/zekri_movement_script.h"
#include "platform/describe.h"

namespace game {

ENUM(LinhXuongOmBom::Linh, "KhongKhien", "CoKhien");

COMPONENT(LinhXuongOmBom) {
  REQUIRED(boderInL, boderInR, boderOutL, boderOutR, startPoint, anim, MySpriteOBJ, quaBom);
  FIELDS(speed, speedFollow, hp, loaiLinh, lostTarget, watchDistance, attackDistance, KhienColl, quaBomPos,
         maxTimeIlde, minTimeIdle, maxTimeWork, minTimeWork, layer, attackingTime, BatForce, ChamThanTrai,
         ChamThanPhai, BvParticle, matThan, noBom, ExplorRadius, force, BieuCam, head);
  STATE(PlayerScript, mainEvent, EnemyDead, stunning, vanging, canSeePlayer, attacking, MySpriteOriginalScale,
        player, target, dir, active, timeIdle, timeWork, timeMaster, working, stunningTime, matting, mattingTime,
        BVed, khoangCach, ChetChem, noChua, bvPar, parTG, tagTruocBV);
  OPERATIONS(AttackNo, Hit, DashOver, Exp, MatHut, BatRa, BaoVeAnh, ThoiBaoVe, HitBack, HitStun, HitIdle, Chem);
}

COMPONENT(LinhXuongOmBomAnimation) {
  REQUIRED(linh);
  OPERATIONS(TuNo);
}

void LinhXuongOmBomAnimation::TuNo() { linh->AttackNo(); }

void LinhXuongOmBom::onStart() {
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

  if (!quaBom->get<platform::Body>())
    logError(whereabouts(), ": \"quaBom\" has no body to throw; the bomb will drop where he dies");
  if (ChamThanTrai) ChamThanTrai->setActive(false);
  if (ChamThanPhai) ChamThanPhai->setActive(false);
}

void LinhXuongOmBom::onStep() {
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

void LinhXuongOmBom::runTimers() {
  if (stunning && now() > stunningTime) {
    stunning = false;
    anim->setBool("Stunning", false);
  }
  if (matting && now() > mattingTime) {
    matting = false;
    anim->setBool("Matting", false);
  }
}

void LinhXuongOmBom::DiTuan() {
  if (!working || attacking) {
    if (now() > timeMaster) kit::enterWalkPhase(working, timeMaster, timeWork, *anim);
    return;
  }
  kit::stepTowardX(object(), target->position().x, speed);
  target = kit::nextInnerPoint(target, boderInL, boderInR, object().position().x, facingRight());
  face(target);
  if (now() > timeMaster) kit::enterStandPhase(working, timeMaster, timeIdle, *anim);
}

void LinhXuongOmBom::DiXien() {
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

Routine LinhXuongOmBom::AttackCoolDown() {
  co_await waitSeconds(attackingTime);
  attacking = false;
}

void LinhXuongOmBom::Chem() {
  if (EnemyDead) return;
  mainEvent->EnemyChemK();
  kit::strikeHero(startPoint->position().xy(), dir, attackDistance + 1, layer);
}

// Everything within the radius hears "Exp", he too; no knock-down ring.
void LinhXuongOmBom::AttackNo() { kit::selfBlast(noChua, object().position().xy(), ExplorRadius); }

void LinhXuongOmBom::SetupTarget(Ref<Object> centre) {
  kit::recentreWindow(*boderInL, *boderInR, *boderOutL, *boderOutR, centre->position().x, khoangCach,
                      kit::kWideMargins);
}

bool LinhXuongOmBom::facingRight() const { return kit::facesRight(*MySpriteOBJ); }

void LinhXuongOmBom::face(const Ref<Object>& point) {
  kit::faceToward(*MySpriteOBJ, MySpriteOriginalScale, dir, object().position().x, point->position().x);
}

void LinhXuongOmBom::stopChasing() {
  if (!canSeePlayer) return;
  anim->setBool("Follow", false);
  canSeePlayer = false;
}

void LinhXuongOmBom::loseSight() {
  canSeePlayer = false;
  anim->setBool("Follow", false);
  SetupTarget(object());
}

}  // namespace game
