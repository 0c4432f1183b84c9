// The small components that go with the hero: his platform follower, his corpse and his shield ring.
#include "hero/companions.h"

#include "platform/describe.h"

namespace game {

COMPONENT(ZekriPlatformRoot) { STATE(RootedTo); }

void ZekriPlatformRoot::onFrame() {
  if (RootedTo) object().setPosition(RootedTo->position());
}

}  // namespace game
