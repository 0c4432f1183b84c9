// An explosive fan: whatever touches it is told to blow up.
#include "level/quat_no.h"

#include "platform/describe.h"

namespace game {

COMPONENT(QuatNo) {}

void QuatNo::onContactBegin(const Contact& contact) { contact.object().send("AttackNo"); }

}  // namespace game
