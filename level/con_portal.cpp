// The portal gate's timeline: lightning, the hero sent off, the portal shown.
#include "level/con_portal.h"

#include "hero/zekri_movement_script.h"
#include "level/gadget_kit.h"
#include "platform/describe.h"

namespace game {

COMPONENT(ConPortal) {
  FIELDS(samsetClip);
  REQUIRED(AudioFinish, samset, portal);
  STATE(sended);
  OPERATIONS(P);
}

void ConPortal::onTriggerEnter(Shape& other) {
  if (!isHero(other) || sended) return;
  samset->setActive(true);
  ZekriMovementScript::Instance()->object().sendExpectingReceiver("CongPortal", object());
  sended = true;
  AudioFinish->play();
  callAfter("P", 2);
}

void ConPortal::P() {
  portal->setActive(true);
  AudioFinish->play(samsetClip);
}

}  // namespace game
