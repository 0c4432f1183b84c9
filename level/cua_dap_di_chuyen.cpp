// The lever's mover: its travel to the goal once signalled.
#include "level/cua_dap_di_chuyen.h"

#include "level/gadget_kit.h"
#include "platform/describe.h"

namespace game {

// The goal is read once at start. DiChuyen sets a delayed MoveNow, and from then on each step
// moves the object until it arrives.
COMPONENT(CuaDapDiChuyen) {
  FIELDS(speed, delay, anim);
  REQUIRED(MovePosition);
  STATE(moving, EndPosition);
  OPERATIONS(DiChuyen, MoveNow);
}

void CuaDapDiChuyen::onStart() { EndPosition = MovePosition->position(); }

void CuaDapDiChuyen::onStep() {
  if (!moving) return;
  travelToward(object(), EndPosition, speed);
  const Vec3 at = object().position();
  // The exact test can be met because travelToward puts the last stretch on the goal's own x and
  // y.
  if (at.x == EndPosition.x && at.y == EndPosition.y) moving = false;
}

void CuaDapDiChuyen::DiChuyen() {
  if (anim) anim->fire("Hit");
  callAfter("MoveNow", delay);
}

}  // namespace game
