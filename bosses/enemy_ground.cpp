// The ground enemy's start, its border search and patrol window, and its physics step: the sleep band,
// patrol, sight, charge and the attack check.
#include "bosses/enemy_ground.h"

#include <cmath>

#include "core/main_events_log.h"
#include "enemies/common/enemy_kit.h"
#include "hero/zekri_movement_script.h"
#include "platform/describe.h"

namespace game {

// Starts the enemy, measures its platform and drives it in each physics step. `FindBoder` sets the
// outer limits `boOutL` and `boOutR`, and `SetupTarget` fits the patrol window `boInL` to `boInR`
// inside them, so it needs the limits first. `onStep` then picks patrol, charge or attack from
// flags such as `active`, `canSeePlayer` and `attacking`. `Patrol` and `Charge` both steer by
// `target` and share `timeMaster`, the time at which the current walking or idle phase ends.
COMPONENT(EnemyBase) {
  REQUIRED(animator, particleHolderXuong);
  FIELDS(maxHealth, attackDistance);
  STATE(currentHealth, spawnIdleTimer, hitPosition);
}

COMPONENT(EnemyGround) {
  EXTENDS(EnemyBase);
  REQUIRED(startPoint, MySpriteOBJ, BieuCam);
  FIELDS(speed, speedCharge, patrolRank, extraBorder, attackingTime, resetPatrolPath, lostTarget, maxTimeIlde,
         minTimeIdle, Targetlayer, PlatformLayer);
  STATE(boInL, boInR, boOutL, boOutR, watchDistance, PlayerScript, mainEvent, EnemyDead, stunning, canSeePlayer,
        attacking, anim, maxTimeWork, minTimeWork, OriginEulerAngles, RightEulerAngles, LeftEulerAngles, player,
        target, dir, active, timeIdle, timeWork, timeMaster, working, stunningTime, matting, mattingTime, BVed,
        bvPar, parTG, firstTimeCheckBoder, startPointCheck, timeBiChem, getAu, keuTime, thankinh);
  OPERATIONS(Chem1Hit, Hit, DashOver, MatHut, Exp, HitBack, HitStun, HitIdle, BaoVeAnh, ThoiBaoVe, DespawnDelay);
}

namespace {

// The angles of a sprite turned about y (a half turn mirrors it) and then about z.
Vec3 anglesOf(Rotation r) {
  // A half turn about y sends the z axis to (0, 0, -1), which reads as y 180; seen from behind,
  // the z angle changes sign.
  const bool mirrored = (r * Vec3{0, 0, 1}).z < 0;
  return {0, mirrored ? 180.f : 0.f, mirrored ? -r.angle() : r.angle()};
}

// A probe: a short ray straight down.
std::optional<platform::Hit> probe(Vec2 from, Layers layers) { return castRay(from, {0, -1}, 0.6f, layers); }

}  // namespace

// The sleep band hides the animator's object: on the enemy's own object it would never come back.
std::string EnemyGround::problem() const {
  if (animator && &animator->object() == &object())
    return R"("animator" must sit on a child: the sleep band switches its object off)";
  return {};
}

void EnemyGround::onStart() {
  mainEvent = MainEventsLog::Instance();
  if (mainEvent) PlayerScript = mainEvent->ZekriMovScript;
  if (!PlayerScript) {
    logError(whereabouts(), ": no level hub with a hero (\"MainEventsLog\", \"ZekriMovScript\"); the enemy stays off");
    offForGood = true;
    return setEnabled(false);
  }
  player = PlayerScript->object();
  target = boInL;

  OriginEulerAngles = anglesOf(MySpriteOBJ->localRotation());
  // The sprite as placed counts as facing right. Left is half a turn away: y 0 gives -180, y 180
  // gives 0.
  RightEulerAngles = OriginEulerAngles;
  LeftEulerAngles = {0, OriginEulerAngles.y - 180, OriginEulerAngles.z};
  dir = {1, 0};

  timeIdle = randomFloat(minTimeIdle, maxTimeIlde);
  timeWork = randomFloat(minTimeWork, maxTimeWork);
  working = true;
  timeMaster = now() + timeWork;
  stunningTime = mattingTime = now();

  myRigid = object().get<platform::Body>();
  anim = animator;

  FindBoder();
  // For a guard this returns at once, as `FindBoder` has already set the window and closed the
  // first-time gate.
  SetupTarget(object().position().xy());
  logInfo(joinText("(", boOutR.x, ", ", boOutR.y, ")"), " - ", joinText("(", boOutL.x, ", ", boOutL.y, ")"));
  enemyCollider = object().get<Shape>();
}

void EnemyGround::onEnable() {
  EnemyDead = false;
  firstTimeCheckBoder = true;
  canSeePlayer = false;
  currentHealth = maxHealth;
  timeMaster = now() + timeIdle;
}

void EnemyGround::onDisable() {
  // Both are still empty when the start found no hero, because it switches the enemy off before
  // fetching them.
  if (myRigid) myRigid->setGravityScale(1);
  if (enemyCollider) enemyCollider->setEnabled(true);
}

// ---- The border search ------------------------------------------------------------------------------

void EnemyGround::FindBoder() {
  logInfo("lmm");
  const std::optional<platform::Hit> ground = castRay(object().position().xy(), {0, -1}, watchDistance, PlatformLayer);
  const Vec2 G = ground ? ground->point : Vec2{};
  // Raised by 0.3, the wall rays run clear of the floor, and the 0.6 probes still reach ground up
  // to 0.3 lower.
  const Vec2 S{G.x, G.y + 0.3f};
  startPointCheck = S;
  boOutL = {S.x - 50, S.y};
  boOutR = {S.x + 50, S.y};
  Vec2 WL = boOutL, WR = boOutR;
  // A guard probes the ground once; until it is enabled again, its later searches look for walls
  // alone.
  const bool scans = resetPatrolPath || firstTimeCheckBoder;

  // One side: the wall ray, then probes every unit until the ground ends or meets the wall, then five
  // finer probes past the last ground point.
  const auto side = [&](float way, Vec2& limit, Vec2& wall) {
    float span = 50;
    if (const std::optional<platform::Hit> w = castRay(S, {way, 0}, 50, PlatformLayer)) {
      limit = wall = w->point;
      span = (w->point.x - S.x) * way;
    }
    if (!scans || span < 0) return;
    for (int m = 0;; ++m) {
      // A wall 6.5 away ends the probes after 5 units: 6 is not below 5.5, so the limit is set 0.1
      // before the wall, at 6.4. With no wall met, `wall` lies 50 away and the limit becomes 49.9.
      if (static_cast<float>(m) >= span - 1) {
        limit = {wall.x - 0.1f * way, wall.y};
        return;
      }
      if (const std::optional<platform::Hit> floor = probe({S.x + way * static_cast<float>(m), S.y}, PlatformLayer)) {
        limit = floor->point;
        continue;
      }
      // The ground ended within the last unit. If the last probe met it at 3, and 3.2 and 3.4 hit
      // but 3.6 misses, the right limit is 3.8; `SetupTarget` later takes 0.7 off for the window,
      // which leaves 3.1.
      Vec2 P = limit;
      for (int fine = 0; fine < 5; ++fine) {
        const std::optional<platform::Hit> further = probe({P.x + 0.2f * way, P.y}, PlatformLayer);
        if (!further) {
          limit.x = P.x + 0.4f * way;
          return;
        }
        P = limit = further->point;
      }
      return;
    }
  };
  side(-1, boOutL, WL);
  side(1, boOutR, WR);

  if (!resetPatrolPath && firstTimeCheckBoder) {
    SetupTarget(object().position().xy());
    firstTimeCheckBoder = false;
    // A guard's window has just been fitted to the ground's edges; the limits now widen to the
    // walls, so the territory check in `onStep` covers more than the guard walks.
    boOutL = WL;
    boOutR = WR;
  }
  boOutR.y = boOutL.y;
}

void EnemyGround::SetupTarget(Vec2 t) {
  if (!resetPatrolPath && !firstTimeCheckBoder) return;
  boInL = {t.x - patrolRank / 2, boOutL.y + 0.2f};
  boInR = {t.x + patrolRank / 2, boOutR.y + 0.2f};
  const float lo = boOutL.x + 0.7f, hi = boOutR.x - 0.7f;
  // With limits 0 and 6, `patrolRank` 8 and `t.x` 3, the window -1 to 7 becomes 0.7 to 5.3. The
  // new width, 4.6, is stored in `patrolRank`, so later calls start from it.
  if (boInL.x <= lo) {
    boInL.x = lo;
    boInR.x = lo + patrolRank >= hi ? hi : lo + patrolRank;
    patrolRank = boInR.x - lo;
  }
  if (boInR.x >= hi) {
    boInR.x = hi;
    boInL.x = lo >= hi - patrolRank ? lo : hi - patrolRank;
    patrolRank = hi - boInL.x;
  }
  boInR.x -= extraBorder;
  boInL.x += extraBorder;
}

// ---- The physics step -------------------------------------------------------------------------------

void EnemyGround::onStep() {
  if (spawnIdleTimer >= 0) return;
  if (currentHealth <= 0) {
    // `EnemyDead` makes `iDied` run once, however many steps follow at 0 health.
    if (!EnemyDead) {
      EnemyDead = true;
      iDied();
    }
    return;
  }
  const Vec3 at = object().position();
  const Vec2 heroAt = player->position().xy();
  if (kit::farFromHero(at.x, heroAt.x)) {
    // `active` lets the sleep and wake calls run on crossing the band, not in each step.
    if (active) {
      active = false;
      kit::fallAsleep(myRigid, *anim);
    }
  } else {
    if (!active) {
      active = true;
      kit::wakeUp(myRigid, *anim);
    }
    if (!EnemyDead && !stunning && !matting) {
      if (PlayerScript->isTransing) {
        if (canSeePlayer) {
          anim->setBool("Follow", false);
          canSeePlayer = false;
        }
        Patrol();
      } else if (attacking) {
        AttackingUpdate();
      } else if (kit::heroInTerritory(heroAt, boOutL.x, boOutR.x, at.y)) {
        if (canSeePlayer) {
          Charge();
          // A line that meets nothing keeps the sight; one that first meets something not tagged
          // "Player" ends it, except while the hero dashes.
          if (!PlayerScript->dashing)
            if (const std::optional<platform::Hit> line = castLine(startPoint->position().xy(), heroAt, Targetlayer);
                line && line->tag() != "Player")
              loseSight();
          if ((PlayerScript->WallTouch && !PlayerScript->IsGrounded) || PlayerScript->Sitting) loseSight();
        } else {
          const std::optional<platform::Hit> seen = castRay(startPoint->position().xy(), dir, watchDistance, Targetlayer);
          // Kept for `Charge`, which goes after the clone if this ray met one.
          hit = seen ? seen->shape : Ref<Shape>();
          if (seen) {
            const Vec3 spot = seen->object().position();
            if (spot.x > boOutL.x && spot.x < boOutR.x && spot.y < at.y + 30 &&
                (seen->tag() == "Player" || seen->tag() == "PlayerClone")) {
              canSeePlayer = true;
              anim->setBool("Follow", true);
            }
          }
          Patrol();
        }
      } else {
        if (canSeePlayer) {
          canSeePlayer = false;
          anim->setBool("Follow", false);
          FindBoder();
        }
        Patrol();
      }
    }
  }
  // These endings lie outside the sleep band's branches, so a stun runs out even while the enemy
  // sleeps.
  if (stunning && now() > stunningTime) {
    stunning = false;
    anim->setBool("Stunning", false);
  }
  if (matting && now() > mattingTime) {
    matting = false;
    anim->setBool("Matting", false);
  }
}

void EnemyGround::loseSight() {
  canSeePlayer = false;
  anim->setBool("Follow", false);
  // A walker gets a window centred on where it lost him; a guard's is left alone.
  SetupTarget(object().position().xy());
}

void EnemyGround::Patrol() {
  if (!working || attacking) {
    if (now() > timeMaster) workPhase();
    return;
  }
  kit::stepTowardX(object(), target.x, speed);
  const float x = object().position().x;
  if (target == boInL) {
    if (x <= boInL.x + 0.01f) target = boInR;
  } else if (target == boInR) {
    if (x >= boInR.x - 0.01f) target = boInL;
  } else if (x <= boInL.x + 0.01f) {
    target = boInR;
  } else if (x >= boInR.x - 0.01f) {
    target = boInL;
  } else {
    // `target` can match neither end after a charge or a new window; between the two ends it goes
    // on the way it faces.
    target = facingRight() ? boInR : boInL;
  }
  TurnDirection();
  if (now() > timeMaster) {
    working = false;
    timeMaster = now() + timeIdle;
    anim->setBool("Idle", true);
  }
}

void EnemyGround::workPhase() {
  working = true;
  timeMaster = now() + timeWork;
  anim->setBool("Idle", false);
}

void EnemyGround::Charge() {
  attackCry();
  target = hit && hit->usable() && hit->object().tag() == "PlayerClone" ? hit->object().position().xy()
                                                                         : player->position().xy();
  if (resetPatrolPath) kit::stepTowardX(object(), target.x, speedCharge);
  TurnDirection();
  ChargeToAttack();
  if (resetPatrolPath) {
    if (!working) {
      working = true;
      anim->setBool("Idle", false);
    }
    // Pushed forward in each charging step, so a walker that loses the hero walks on for
    // `timeWork`.
    timeMaster = now() + timeWork;
  } else {
    if (working) {
      working = false;
      anim->setBool("Idle", true);
    }
    // A guard that loses him stands for 3 s before `Patrol` sets it walking.
    timeMaster = now() + 3;
  }
}

void EnemyGround::faceLeft() {
  MySpriteOBJ->setLocalRotation(Rotation::fromAngles(LeftEulerAngles));
  dir = {-1, 0};
}

void EnemyGround::faceRight() {
  MySpriteOBJ->setLocalRotation(Rotation::fromAngles(RightEulerAngles));
  dir = {1, 0};
}

void EnemyGround::TurnDirection() {
  const float x = object().position().x;
  // At equal x both tests can pass in turn, the second reading the `dir` just changed, and the
  // enemy ends up facing right.
  if (facingRight() && x >= target.x) faceLeft();
  if (!facingRight() && x <= target.x) faceRight();
}

void EnemyGround::ChargeToAttack() {
  // The ray is 0.5 shorter than `attackDistance`: 3 reaches 2.5. What it meets first decides, so
  // another target-layer shape in front of the hero holds the attack back.
  const std::optional<platform::Hit> seen = castRay(startPoint->position().xy(), dir, attackDistance - 0.5f, Targetlayer);
  hit = seen ? seen->shape : Ref<Shape>();
  if (!seen || (seen->tag() != "Player" && seen->tag() != "PlayerClone")) return;
  attacking = true;
  anim->fire("Attack");
  run(AttackCoolDown(attackingTime));
}

Routine EnemyGround::AttackCoolDown(float t) {
  animator->setBool("isAttack", true);
  // A time of 0 or less skips the wait and ends the attack at once.
  while (t > 0) {
    t -= frameTime();
    co_await nextFrame();
  }
  animator->setBool("isAttack", false);
  attacking = false;
}

}  // namespace game
