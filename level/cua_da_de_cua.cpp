// The plate door's travel between its shut and open places.
#include "level/cua_da_de_cua.h"

#include "level/gadget_kit.h"
#include "platform/describe.h"

namespace game {

COMPONENT(CuaDaDeCua) {
  FIELDS(speed, OnTheMove);
  REQUIRED(MovePosition);
  STATE(StartPosition, EndPosition);
  OPERATIONS(Open, Close);
}

void CuaDaDeCua::onStart() {
  StartPosition = object().position();
  EndPosition = MovePosition->position();
}

void CuaDaDeCua::onStep() { travelToward(object(), OnTheMove ? StartPosition : EndPosition, speed); }

}  // namespace game
