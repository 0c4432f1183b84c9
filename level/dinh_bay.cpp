// The spike that pins the hero's body.
#include "level/dinh_bay.h"

#include "platform/describe.h"
#include "platform/physics.h"

namespace game {

// The hero's touch starts a short timer, and at its end the object of each shape found around
// connectPoint is sent "DinhVaoDay" with that point.
COMPONENT(DinhBay) {
  REQUIRED(connectPoint);
  STATE(active);
  OPERATIONS(DinhRagdollVaoDay);
}

void DinhBay::onContactBegin(const Contact& contact) {
  if (active || contact.object().tag() != "Player") return;
  active = true;
  callAfter("DinhRagdollVaoDay", kPinDelay);
}

void DinhBay::DinhRagdollVaoDay() {
  // Until this is cleared, further contacts start no second timer.
  active = false;
  for (const Ref<Shape>& shape : shapesInCircle(connectPoint->position().xy(), kPinRadius))
    if (shape) shape->object().send("DinhVaoDay", Ref<Entity>(connectPoint));
}

}  // namespace game
