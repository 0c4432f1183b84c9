// The ground plant and its animation relay.
#include "level/cay_duoi_dat.h"

#include "core/main_events_log.h"
#include "enemies/common/enemy_kit.h"
#include "hero/zekri_movement_script.h"
#include "level/trap_kit.h"
#include "platform/describe.h"
#include "platform/physics.h"

namespace game {

COMPONENT(CayDuoiDat) {
  REQUIRED(anim, hatDoc, firePoint);
  FIELDS(hp, timeToFire, firstDelay, timeToStun, soHat, phamVi, minForce, maxForce, minAngle, maxAngle);
  STATE(active, working, stunning, closing, timeFire, timeStun, hpChuan, player, PlayerScript, mainEvent);
  OPERATIONS(Hit, NhaHat);
}

COMPONENT(CayDuoiDatAnim) {
  REQUIRED(cayScript);
  OPERATIONS(BanHat);
}

void CayDuoiDatAnim::BanHat() { cayScript->NhaHat(); }

void CayDuoiDat::onStart() {
  mainEvent = MainEventsLog::Instance();
  if (mainEvent) PlayerScript = mainEvent->ZekriMovScript;
  if (!PlayerScript) {
    logError(whereabouts(),
             ": no level hub with a hero (\"MainEventsLog\", \"ZekriMovScript\"); the plant stays off");
    // `player` is still unset here, and onFrame reads it without a test, so the plant must not run
    // on.
    return setEnabled(false);
  }
  player = PlayerScript->object();
  // Keeps the authored hit count, since `hp` is worn down by blows and refilled from here after a
  // stun.
  hpChuan = hp;
}

void CayDuoiDat::onFrame() {
  const float x = object().position().x, heroX = player->position().x;
  if (kit::farFromHero(x, heroX)) {
    if (active) {
      // `active` makes the sleep and wake calls run only on a change, not on each frame.
      active = false;
      kit::fallAsleep({}, *anim);
    }
  } else {
    if (!active) {
      active = true;
      kit::wakeUp({}, *anim);
    }
    if (!traps::nearAlongX(x, heroX, phamVi)) {
      if (working) {
        working = false;
        if (!stunning) {
          anim->fire("Dong");
          closing = true;
        }
      }
    } else if (working) {
      if (now() > timeFire) {
        anim->fire("Attack");
        timeFire = now() + timeToFire;
      }
    } else if (!stunning) {
      working = true;
      anim->fire("Mo");
      closing = false;
      // Opening sets the first spray apart from the rest: with firstDelay 1 and timeToFire 3, it
      // sprays about 1 second after opening and then about every 3.
      timeFire = now() + firstDelay;
    }
  }
  // Tested outside the distance branches, so a stun also runs out while the hero is far away. The
  // plant can open again from the next frame, with its hits refilled.
  if (stunning && now() > timeStun) {
    stunning = false;
    hp = hpChuan;
  }
}

void CayDuoiDat::Hit() {
  // Only an open plant can be hurt; blows on a closed or stunned one are not counted.
  if (!enabled() || !working) return;
  // With hp 3, two blows bring it down to 1 and the third stuns; hp then stays at 1 until the stun
  // ends.
  if (hp > 1) {
    --hp;
    return;
  }
  working = false;
  stunning = true;
  timeStun = now() + timeToStun;
  if (!closing) {
    anim->fire("Dong");
    closing = true;
  }
}

void CayDuoiDat::NhaHat() {
  for (int i = 0; i < soHat; ++i) {
    Object& seed = copyObject(*hatDoc, firePoint->position());
    // Turning firePoint must come before right() is read, as that gives the push its direction.
    // Each seed gets its own random angle and force, and firePoint keeps the last angle
    // afterwards.
    firePoint->setRotation(Rotation::aboutZ(randomFloat(minAngle, maxAngle)));
    if (const Ref<Body> body = seed.get<Body>())
      body->push(firePoint->right().xy() * randomFloat(minForce, maxForce));
  }
}

}  // namespace game
