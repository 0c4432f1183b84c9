// The holder of what the hero throws or leaves behind.
#include "hero/loose_in_the_world.h"

#include "platform/describe.h"

namespace game {

COMPONENT(LooseInTheWorld) {}

void LooseInTheWorld::onStart() { object().setParent(nullptr); }

}  // namespace game
