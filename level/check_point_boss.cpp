// The boss checkpoint's handlers: it shows the arena and the boss's health once.
#include "level/check_point_boss.h"

#include "level/gadget_kit.h"
#include "platform/describe.h"

namespace game {

COMPONENT(CheckPointBoss) {
  REQUIRED(bossPlatform, mauBoss);
  STATE(action);
}

void CheckPointBoss::onTriggerEnter(Shape& other) {
  if (!isHero(other) || action) return;
  action = true;
  bossPlatform->setActive(true);
  mauBoss->setActive(true);
}

}  // namespace game
