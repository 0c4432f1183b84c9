// The swinging axe.
#include "level/riu_ngang.h"

#include "platform/describe.h"

namespace game {

// Sets the animator's speed at start, then fires its "Action" through Chem once delay has passed.
COMPONENT(RiuNgang) {
  REQUIRED(anim);
  FIELDS(delay, speedAnimtion);
  OPERATIONS(Chem);
}

void RiuNgang::onStart() {
  anim->speed = speedAnimtion;
  callAfter("Chem", delay);
}

void RiuNgang::Chem() { anim->fire("Action"); }

}  // namespace game
