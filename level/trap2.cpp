// The falling trap's release.
#include "level/trap2.h"

#include "platform/describe.h"
#include "platform/physics.h"

namespace game {

// Switches the falling part on when the hero enters, then removes this release after a delay.
COMPONENT(Trap2) { REQUIRED(mainTrap); }

void Trap2::onTriggerEnter(Shape& other) {
  if (other.object().tag() != "Player") return;
  if (mainTrap) mainTrap->setActive(true);
  object().destroy(kGoneAfter);
}

}  // namespace game
