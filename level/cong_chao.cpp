// The exit gate's handlers: the message its kind names, sent to the hero once.
#include "level/cong_chao.h"

#include "hero/zekri_movement_script.h"
#include "level/gadget_kit.h"
#include "platform/describe.h"

namespace game {

// On the hero's entry the gate picks a message by its kind, sends it to his object with the gate
// as argument, and sets sended so that later entries do nothing. The kind baibth has no branch and
// keeps the default "CongFinish".
ENUM(CongChao::kieucong, "baibth", "bai1", "portal");

COMPONENT(CongChao) {
  FIELDS(kieu, portal);
  REQUIRED(AudioFinish);
  STATE(sended);
}

std::string CongChao::problem() const {
  // Only the portal kind uses this reference, so it is checked here and not listed as REQUIRED.
  return kieu == kieucong::portal && !portal ? R"(a gate of the kind "portal" needs its "portal")" : "";
}

void CongChao::onTriggerEnter(Shape& other) {
  if (!isHero(other) || sended) return;
  const char* message = "CongFinish";
  if (kieu == kieucong::bai1) {
    message = "CongBai1";
  } else if (kieu == kieucong::portal) {
    portal->setActive(true);
    message = "CongPortal";
  }
  ZekriMovementScript::Instance()->object().sendExpectingReceiver(message, object());
  sended = true;
  AudioFinish->play();
}

}  // namespace game
