// A flying carrier that crosses the screen holding a life orb, and drops it when struck.
#include "level/hp_fly_drogon.h"

#include "level/trigger_kit.h"
#include "platform/describe.h"

namespace game {

namespace {
constexpr float kGoneBehindHero = 25;
}

COMPONENT(HPFlyDrogon) {
  FIELDS(flySpeed);
  REQUIRED(CucMau, Pos, Chin);
  STATE(player, flyUp, dropped);
  OPERATIONS(Hit, Hit2, DashOver);
}

void HPFlyDrogon::onStart() {
  flyUp = false;
  player = findByTag("Player");
  object().setActive(false);
}

void HPFlyDrogon::onFrame() {
  const float travel = flySpeed * frameTime();
  object().moveBy(object().right() * -travel);
  if (flyUp) object().moveBy(object().up() * travel);
  if (player && object().position().x < player->position().x - kGoneBehindHero) object().destroy();
}

void HPFlyDrogon::Hit() { dropOrb(); }
void HPFlyDrogon::Hit2() { dropOrb(); }
void HPFlyDrogon::DashOver() { dropOrb(); }

// It lets go of its orb once, however many blows reach it in one frame.
void HPFlyDrogon::dropOrb() {
  if (dropped) return;
  dropped = true;
  setArmed(object(), false);
  flyUp = true;
  Chin->setActive(false);
  copyObject(*CucMau, Pos->position());
}

}  // namespace game
