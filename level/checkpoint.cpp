// The checkpoint's handlers: the first pass sets the respawn point and raises the flag.
#include "level/checkpoint.h"

#include "hero/zekri_movement_script.h"
#include "level/gadget_kit.h"
#include "platform/describe.h"

namespace game {

COMPONENT(Checkpoint) {
  REQUIRED(anim);
  STATE(action);
}

// The shape that enters may belong to a child of the hero, so he is found by his body if need be.
void Checkpoint::onTriggerEnter(Shape& other) {
  if (!isHero(other) || action) return;
  Ref<ZekriMovementScript> hero = ZekriMovementScript::Instance();
  if (!hero && other.body()) hero = other.body()->object().get<ZekriMovementScript>();
  if (!hero) return;
  action = true;
  hero->EnterCheckPoint(object().position());
  disableOwnShape(object());
  anim->fire("Hit");
}

}  // namespace game
