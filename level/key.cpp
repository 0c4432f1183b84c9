// The key's handlers: taken once by the hero, with a flash.
#include "level/key.h"

#include "core/effect_controller.h"
#include "core/main_events_log.h"
#include "level/gadget_kit.h"
#include "platform/describe.h"

namespace game {

COMPONENT(Key) { STATE(active); }

void Key::onTriggerEnter(Shape& other) {
  if (!isHero(other) || active) return;
  active = true;
  MainEventsLog::Instance()->AnKey();
  playAt(*EffectController::Instance()->LightParticle, object().position());
  object().destroy();
}

}  // namespace game
