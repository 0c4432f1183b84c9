// The kill zone's handlers: the hero dies on touching it, enemies pass.
#include "level/kill_zone.h"

#include "hero/zekri_movement_script.h"
#include "level/gadget_kit.h"
#include "platform/describe.h"
#include "platform/physics.h"

namespace game {

COMPONENT(KillZone) { FIELDS(MyMeshrenderer); }

void KillZone::onStart() {
  if (MyMeshrenderer) MyMeshrenderer->setEnabled(false);
}

// A zone may be solid or a trigger; the hero ignores the calls that come while he is dying.
void KillZone::onContactBegin(const Contact& contact) {
  if (isHero(contact.object())) ZekriMovementScript::Instance()->ZekriDiesKillZone();
}

void KillZone::onTriggerEnter(Shape& other) {
  if (isHero(other)) ZekriMovementScript::Instance()->ZekriDiesKillZone();
}

}  // namespace game
