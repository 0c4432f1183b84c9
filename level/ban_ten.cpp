// The arrow turret.
#include "level/ban_ten.h"

#include "level/trap_kit.h"
#include "platform/describe.h"
#include "platform/physics.h"

namespace game {

COMPONENT(BanTen) {
  REQUIRED(startPoint, endPoint, audioS, maufun);
  FIELDS(maxDistance, cooldown, fireA, readyA, dieA, layer, muiTen, mauFi);
  STATE(dir, waiting, alive, anim, player);
  OPERATIONS(ReadyToFire, FireOneShot, Hit, die);
}

void BanTen::onStart() {
  player = traps::heroByTag();
  waiting = true;
  alive = true;
  anim = object().get<AnimationMachine>();
  // The direction is taken once, so moving endPoint later does not turn the line, whereas the
  // ray's origin is read again at each cast.
  dir = endPoint->position().xy() - startPoint->position().xy();
  if (!anim) {
    logError(whereabouts(), ": needs an \"AnimationMachine\" of its own; the turret stays off");
    alive = false;
  }
}

// Whatever the ray reports decides: if that is not tagged "Player", the result is empty, so an
// obstacle in `layer` can screen the hero.
std::optional<platform::Hit> BanTen::heroOnLine() const {
  std::optional<platform::Hit> hit = castRay(startPoint->position().xy(), dir, maxDistance, layer);
  if (hit && hit->tag() == "Player") return hit;
  return std::nullopt;
}

void BanTen::onFrame() {
  if (!alive || !waiting) return;
  if (heroOnLine()) {
    // Cleared so that "ban" fires once per sighting; only rearm(), started by FireOneShot, sets it
    // again.
    waiting = false;
    anim->fire("ban");
  }
}

void BanTen::ReadyToFire() { audioS->play(readyA); }

void BanTen::FireOneShot() {
  audioS->play(fireA);
  // The line is cast again at the moment of the shot, so a hero who has left it since the sighting
  // is spared, yet the cooldown still runs.
  if (const std::optional<platform::Hit> hit = heroOnLine()) hit->object().send("ZekriDies");
  run(rearm());
}

Routine BanTen::rearm() {
  co_await waitSeconds(cooldown);
  waiting = true;
}

void BanTen::Hit(Vec2 point) { die(point); }

void BanTen::die(Vec2) {
  // A second blow does nothing, and neither does a blow on a turret that onStart left off.
  if (!alive) return;
  alive = false;
  audioS->play(dieA);
  maufun->setActive(true);
  if (anim) anim->fire("die");
}

}  // namespace game
