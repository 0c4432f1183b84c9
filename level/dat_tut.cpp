// The older sliding stone.
#include "level/dat_tut.h"

#include "enemies/common/enemy_kit.h"
#include "platform/describe.h"

namespace game {

// The hero's contact starts two timers that set the direction flags, and onStep slides the object
// toward EndPos or back to startPos by them. tg is not cleared again, so later contacts are
// ignored.
COMPONENT(DatTut) {
  REQUIRED(EndPos);
  FIELDS(speed, TimeToFall);
  STATE(tg, falling, uping, startPos);
  OPERATIONS(FallDown, Up);
}

void DatTut::onStart() { startPos = object().position(); }

void DatTut::onContactBegin(const Contact& contact) {
  if (tg || contact.object().tag() != "Player") return;
  tg = true;
  uping = false;
  callAfter("FallDown", TimeToFall);
  // TimeToFall must be shorter than kRiseAfter: a FallDown after Up would set falling again, and
  // onStep tests falling first.
  callAfter("Up", kRiseAfter);
}

void DatTut::FallDown() { falling = true; }

void DatTut::Up() {
  falling = false;
  uping = true;
}

void DatTut::onStep() {
  if (falling)
    kit::stepToward(object(), EndPos->position(), speed);
  else if (uping)
    kit::stepToward(object(), startPos, speed);
}

}  // namespace game
