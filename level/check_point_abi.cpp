// The ability checkpoint's handlers: it opens the roulette once.
#include "level/check_point_abi.h"

#include "level/gadget_kit.h"
#include "platform/describe.h"

namespace game {

COMPONENT(CheckPointAbi) {
  REQUIRED(DotAnim);
  STATE(action);
}

namespace {

// The roulette is asked by name, so that this works whichever scene object carries it.
void meetRoulette() {
  const ClassInfo* roulette = classNamed("AbilityManagerUI");
  if (!roulette) return;
  for (Component* board : componentsOfClass(*roulette))
    if (board->reachable()) {
      board->call("MeetCheckPointAbi");
      return;
    }
}

}  // namespace

void CheckPointAbi::onTriggerEnter(Shape& other) {
  if (!isHero(other) || action) return;
  action = true;
  meetRoulette();
  disableOwnShape(object());
  DotAnim->play();
}

}  // namespace game
