// A limb of a ragdoll, which a spike can pin so that it hangs from it.
#include "level/ragdoll_body.h"

#include "platform/describe.h"

namespace game {

COMPONENT(RagdollBody) {
  REQUIRED(hiJoin);
  STATE(active);
  OPERATIONS(DinhVaoDay);
}

void RagdollBody::DinhVaoDay(Ref<Object> tar) {
  if (active || !tar) return;
  active = true;
  hiJoin->setEnabled(true);
  Ref<Body> pin = tar->get<Body>();
  if (!pin) {
    pin = tar->add<Body>();
    pin->setKind(Body::Kind::Kinematic);
  }
  hiJoin->connectTo(pin);
}

}  // namespace game
