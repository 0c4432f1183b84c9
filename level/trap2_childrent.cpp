// The falling trap's part.
#include "level/trap2_childrent.h"

#include "platform/describe.h"
#include "platform/physics.h"

namespace game {

COMPONENT(Trap2Childrent) { REQUIRED(trap2Sound); }

// A kill zone may be solid or a trigger: either way the part falls through it.
void Trap2Childrent::onContactBegin(const Contact& contact) { fallThrough(contact.object()); }
void Trap2Childrent::onTriggerEnter(Shape& other) { fallThrough(other.object()); }

void Trap2Childrent::fallThrough(const Object& other) {
  if (other.tag() != "KillZone" || object().beingDestroyed()) return;
  if (const Ref<Shape> own = object().get<Shape>()) own->setTrigger(true);
  trap2Sound->stop();
  object().destroy(kGoneAfter);
}

}  // namespace game
