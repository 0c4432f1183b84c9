// The wall plant and its animation relay.
#include "level/cay_tren_tuong.h"

#include "core/effect_controller.h"
#include "core/main_events_log.h"
#include "enemies/common/enemy_kit.h"
#include "enemies/common/old_guard_kit.h"
#include "hero/zekri_movement_script.h"
#include "platform/describe.h"
#include "platform/physics.h"

namespace game {

// Each frame turns the hero's position into animation triggers, and the throw comes back from the
// animation: the relay's BanHat calls Nem, which aims and launches two bombs. nemTime therefore
// paces the triggers, not the bombs themselves. Every way of killing the plant ends in iDied,
// whose EnemyDead flag stops the frame logic, the throws and further hits. onStart must find the
// hero first, since the rest uses him unchecked.
COMPONENT(CayTrenTuong) {
  REQUIRED(startPoint, outL, anim, quaBom);
  FIELDS(hp, nhinTrai, nemDelay, gocban, firstDelay);
  STATE(force, nemTime, tp, xMax, active, EnemyDead, closing, player, PlayerScript, mainEvent);
  OPERATIONS(Nem, NhaHat, Hit, Hit2, DashOver, Exp);
}

COMPONENT(CayTrenTuongAnim) {
  REQUIRED(cayScript);
  OPERATIONS(BanHat);
}

void CayTrenTuongAnim::BanHat() { cayScript->Nem(); }

void CayTrenTuong::onStart() {
  mainEvent = MainEventsLog::Instance();
  if (mainEvent) PlayerScript = mainEvent->ZekriMovScript;
  if (!PlayerScript) {
    logError(whereabouts(),
             ": no level hub with a hero (\"MainEventsLog\", \"ZekriMovScript\"); the plant stays off");
    return setEnabled(false);
  }
  player = PlayerScript->object();
  tp = object().get<TrajectoryPredictor>();
  if (!tp) tp = object().add<TrajectoryPredictor>();
  tp->iterations = 150;
  tp->accuracy = 0.95f;
  xMax = outL->position().x;
  // Starts as shut, so the first frame with the hero in the window fires "Mo".
  closing = true;
  // Facing left mirrors the angle: a gocban of 30 becomes 150 degrees, which points right() up and
  // to the left.
  startPoint->setRotation(Rotation::aboutZ(nhinTrai ? 180 - gocban : gocban));
}

// Both ends are excluded. Facing left with the muzzle at x 20 and outL at 8, the hero counts
// between 8 and 19. Height has an upper limit only, so a hero far below still counts.
bool CayTrenTuong::heroInWindow(Vec2 hero) const {
  const float a = startPoint->position().x;
  // The same 1 short of the muzzle for both facings.
  const bool alongX = nhinTrai ? hero.x > xMax && hero.x < a - 1 : hero.x < xMax && hero.x > a - 1;
  return alongX && hero.y < object().position().y + kAboveReach;
}

void CayTrenTuong::onFrame() {
  if (EnemyDead) return;
  const Vec2 hero = player->position().xy();
  if (kit::farFromHero(object().position().x, hero.x)) {
    // active remembers the last state, so falling asleep and waking up each run once per change
    // and not every frame.
    if (active) {
      active = false;
      kit::fallAsleep({}, *anim);
    }
    return;
  }
  if (!active) {
    active = true;
    kit::wakeUp({}, *anim);
  }
  if (!heroInWindow(hero)) {
    if (!closing) {
      anim->fire("Dong");
      closing = true;
    }
  } else if (closing) {
    anim->fire("Mo");
    closing = false;
    // The first delay restarts at each opening. With firstDelay 1, a plant that opens at 10 s
    // fires "Nem" on the first frame after 11 s, if the hero stays in the window.
    nemTime = now() + firstDelay;
  } else if (now() > nemTime) {
    anim->fire("Nem");
    nemTime = now() + nemDelay;
  }
}

void CayTrenTuong::aim() {
  const Vec2 from = startPoint->position().xy(), ahead = startPoint->right().xy();
  const Vec2 gravity = worldGravity() / (nhinTrai ? 3.5f : 2.5f);
  // The function passed in maps a trial speed to the x of the arc's predicted point, which lets
  // the search compare speeds with the hero's x.
  force = kit::lobSpeed(from.x, xMax, player->position().x, nhinTrai, kMostForce, kForceStep,
                        [&](float speed) { return tp->predict(from, ahead * speed, gravity, 0).point.x; });
}

void CayTrenTuong::Nem() {
  if (!enabled() || EnemyDead) return;
  // Aimed at the moment of release, so the hero's steps since the "Nem" trigger are taken into
  // account.
  aim();
  const Vec3 at = startPoint->position();
  const Vec2 ahead = startPoint->right().xy();
  if (const Ref<Body> body = copyObject(*quaBom, at).get<Body>()) body->setVelocity(ahead * force);
  // The second bomb leaves along the same line but at a random speed, so it ignores the aim.
  if (const Ref<Body> body = copyObject(*quaBom, at).get<Body>())
    body->setVelocity(ahead * static_cast<float>(randomInt(6, 20)));
}

void CayTrenTuong::Hit(Vec2) {
  if (!enabled() || EnemyDead) return;
  // A critical hit kills whatever hp is left. Otherwise hp counts the hits needed: 3 goes to 2,
  // then 1, and the third hit kills. An hp of 0 or 1 dies at the first.
  if (kit::criticalRoll(mainEvent->crit)) {
    iDied();
    mainEvent->CritHUD(object().position());
  } else if (hp < 2) {
    iDied();
  } else {
    --hp;
  }
}

void CayTrenTuong::Hit2(Vec2) {
  if (enabled() && !EnemyDead) iDied();
}

void CayTrenTuong::DashOver() {
  if (!enabled() || EnemyDead) return;
  EffectController::Instance()->ToeMau(object().position().xy());
  iDied();
}

void CayTrenTuong::Exp() { DashOver(); }

void CayTrenTuong::iDied() {
  EnemyDead = true;
  PlayerScript->ZekriKilledEnemy(object().position());
  anim->fire("Dong");
  // The shapes go off at once because the object itself stays for kGoneAfterDeath.
  for (const Ref<Shape>& shape : object().allInChildren<Shape>()) shape->setEnabled(false);
  object().destroy(kGoneAfterDeath);
}

}  // namespace game
