// The crypt door.
#include "level/ham_mo.h"

#include "platform/describe.h"
#include "platform/physics.h"

namespace game {

// Takes the blows on a crypt door: the first Hit swaps in the cracked sprite and the second breaks
// it, while Hit2 and Exp go straight to breakDoor.
COMPONENT(HamMo) {
  REQUIRED(CuaHam);
  FIELDS(cuaHam1, CuaThong);
  STATE(hp, anim);
  OPERATIONS(Hit, Hit2, Exp);
}

void HamMo::onStart() {
  hp = 3;
  anim = object().get<AnimationMachine>();
}

void HamMo::Hit() {
  if (hp <= 0) return;
  --hp;
  // From 3, the first blow leaves 2 and cracks; the second leaves 1 and breaks.
  if (hp == 2) {
    if (CuaHam) CuaHam->sprite = cuaHam1;
  } else {
    breakDoor();
  }
}

void HamMo::Hit2() { breakDoor(); }
void HamMo::Exp() { breakDoor(); }

void HamMo::breakDoor() {
  hp = 0;
  if (CuaHam) CuaHam->object().destroy();
  if (const Ref<Shape> own = object().get<Shape>()) own->setEnabled(false);
  if (CuaThong) CuaThong->destroy();
  if (anim) anim->fire("Hit");
}

}  // namespace game
