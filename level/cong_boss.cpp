// The arena gate's handlers: it opens for the hero, and once the fight is on it shuts behind him.
#include "level/cong_boss.h"

#include "level/gadget_kit.h"
#include "platform/describe.h"

namespace game {

COMPONENT(CongBoss) {
  FIELDS(TimeToClose);
  STATE(anim, open, active);
  OPERATIONS(Active, Close, Closed, TriggerOn);
}

std::string CongBoss::problem() const {
  return object().get<AnimationMachine>() ? "" : "the arena gate needs an AnimationMachine on its object";
}

void CongBoss::onStart() {
  anim = object().get<AnimationMachine>();
  open = false;
  active = false;
}

void CongBoss::onTriggerEnter(Shape& other) {
  if (!isHero(other) || open) return;
  open = true;
  anim->fire("Open");
  if (active) callAfter("Close", TimeToClose);
}

void CongBoss::Active() {
  anim->fire("Close");
  active = true;
}

}  // namespace game
