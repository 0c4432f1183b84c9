// The witch's start, physics step, patrol and chase, and her companions' descriptions.
#include "core/health_bar.h"
#include "core/main_events_log.h"
#include "enemies/common/enemy_kit.h"
#include "enemies/skeletons/phu_thuy.h"
#include "hero/zekri_movement_script.h"
#include "platform/describe.h"

namespace game {

// Walks an enemy between two inner points, chases the hero while he is inside the outer ones and
// starts her attacks. At her start she also sends the shield message to the objects in BvTarget.
// Each waking step takes one branch, and canSeePlayer carries the chase from one step to the next.
// attacking is set by chase and holds her in place until AttackCoolDown clears it.
COMPONENT(PhuThuy) {
  REQUIRED(boderInL, boderInR, boderOutL, boderOutR, startPoint, anim, MySpriteOBJ, BieuCam);
  FIELDS(BvTarget, speed, speedFollow, hp, lostTarget, watchDistance, attackDistance, audios, napdan, diePos,
         diePar, layer, attackingTime, head, neck, dashDamage);
  STATE(PlayerScript, mainEvent, EnemyDead, canSeePlayer, attacking, MySpriteOriginalScale, player, target, dir,
        active, die, hbar, matting, mattingTime, timeBiChem);
  OPERATIONS(Hit, Hit2, DashOver, Exp, MatHut, Nap, Ban, Dissaphia);
}

COMPONENT(PhuThuyAnimation) {
  REQUIRED(mainScript);
  OPERATIONS(Chem);
}

COMPONENT(PhuThuyQuaCau) {}

COMPONENT(KhienPhuThuy) {
  REQUIRED(LinhScript);
  OPERATIONS(Hit, DashOver);
}

// Its owner may already be gone.
void KhienPhuThuy::Hit(Vec2 /*point*/) {
  if (LinhScript) LinhScript->send("HitBack");
}

void PhuThuy::onStart() {
  // A target that is switched off now would never hear her, and so never be shielded.
  for (std::size_t i = 0; i < BvTarget.size(); ++i) {
    // Empty slots are skipped but still counted, so the index in the error matches the list.
    if (!BvTarget[i]) continue;
    if (!BvTarget[i]->active())
      logError(whereabouts(), ": \"BvTarget\" ", i, " (\"", BvTarget[i]->path(),
               "\") is switched off when she starts and is not shielded; place the witch before it");
    // The shields go out ahead of the checks below, so they are given even if the witch then stays
    // off.
    BvTarget[i]->send("BaoVeAnh");
  }

  mainEvent = MainEventsLog::Instance();
  if (mainEvent) PlayerScript = mainEvent->ZekriMovScript;
  if (!PlayerScript) {
    logError(whereabouts(), ": no level hub with a hero (\"MainEventsLog\", \"ZekriMovScript\"); the witch stays off");
    return setEnabled(false);
  }
  if (boderInL->position().x > boderInR->position().x) {
    logError(whereabouts(), ": \"boderInL\" must lie left of \"boderInR\"; the witch stays off");
    return setEnabled(false);
  }
  rigidBody = object().get<platform::Body>();
  player = PlayerScript->object();
  target = boderInL;

  // Read before the first turn, since that turn and each later one take it as the sprite's
  // reference scale.
  MySpriteOriginalScale = MySpriteOBJ->localScale();
  kit::turn(*MySpriteOBJ, MySpriteOriginalScale, dir, true);

  die = false;
  mattingTime = now();
  hbar = object().get<HealthBar>();
}

void PhuThuy::onStep() {
  const Vec3 at = object().position();
  const Vec2 heroAt = player->position().xy();

  // Asleep, even the dazzle waits.
  if (kit::farFromHero(at.x, heroAt.x)) {
    // The flag makes the sleep and wake calls run once per crossing and not on each step.
    if (active) {
      active = false;
      kit::fallAsleep(rigidBody, *anim);
    }
    return;
  }
  if (!active) {
    active = true;
    kit::wakeUp(rigidBody, *anim);
  }
  if (rigidBody) rigidBody->setVelocity({});

  if (!EnemyDead) {
    if (PlayerScript->isTransing) {
      forget();
      patrol();
    } else if (attacking || matting) {
      // She stands through a blow or a dazzle, yet a grounded dash can still make her lose the
      // hero. She then goes back to patrolling when the state ends.
      if (lostTarget && PlayerScript->IsGrounded && PlayerScript->dashing) loseSight();
    } else if (!kit::heroInTerritory(heroAt, boderOutL->position().x, boderOutR->position().x, at.y)) {
      forget();
      patrol();
    } else if (canSeePlayer) {
      chase();
      // Checked after the chase step, so a blow begun in this same step runs on even if sight is
      // lost.
      if (kit::losesSight(kit::kGroundedDashLoses, startPoint->position().xy(), *PlayerScript, layer)) loseSight();
    } else {
      // The ray follows dir, so a hero behind her goes unseen. This step is still a patrol step;
      // the chase begins with the next.
      if (kit::rayMeetsHero(startPoint->position().xy(), dir, watchDistance, layer)) {
        canSeePlayer = true;
        anim->setBool("Follow", true);
      }
      patrol();
    }
  }

  // mattingTime is a moment, not a countdown: a dazzle due to end at 20 while she sleeps until 25
  // ends on her first step awake.
  if (matting && now() > mattingTime) {
    matting = false;
    anim->setBool("Matting", false);
  }
}

// She never pauses on her walk.
void PhuThuy::patrol() {
  kit::stepTowardX(object(), target->position().x, speed);
  // Chosen after the move, from her new position, so she turns in the same step in which she
  // reaches an end.
  target = kit::nextInnerPoint(target, boderInL, boderInR, object().position().x, facingRight());
  face(target);
}

void PhuThuy::chase() {
  if (die) return;
  target = player;
  kit::stepTowardX(object(), player->position().x, speedFollow);
  face(target);
  if (kit::rayMeetsHero(startPoint->position().xy(), dir, attackDistance, layer)) {
    attacking = true;
    anim->fire("Attack");
    run(AttackCoolDown());
  }
}

Routine PhuThuy::AttackCoolDown() {
  co_await waitSeconds(attackingTime);
  attacking = false;
}

void PhuThuy::Nap() {
  if (audios) audios->play(napdan);
}

bool PhuThuy::facingRight() const { return kit::facesRight(*MySpriteOBJ); }

void PhuThuy::face(const Ref<Object>& point) {
  kit::faceToward(*MySpriteOBJ, MySpriteOriginalScale, dir, object().position().x, point->position().x);
}

// Called on each step without a chase, so it returns early when there is nothing to forget.
void PhuThuy::forget() {
  if (!canSeePlayer) return;
  canSeePlayer = false;
  anim->setBool("Follow", false);
}

// Her border points stay where they are, so she returns to the same walk.
void PhuThuy::loseSight() {
  canSeePlayer = false;
  anim->setBool("Follow", false);
}

}  // namespace game
