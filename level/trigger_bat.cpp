// A one-shot trigger volume from which bats fly out as the hero passes.
#include "level/trigger_bat.h"

#include "platform/describe.h"

namespace game {

COMPONENT(TriggerBat) { REQUIRED(batParticle, batAudio); }

void TriggerBat::onTriggerEnter(Shape& other) {
  if (!isHero(other) || !isArmed(object())) return;
  setArmed(object(), false);
  batParticle->play();
  batAudio->play();
  object().destroy(5);
}

}  // namespace game
