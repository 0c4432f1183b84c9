// A soul that vanishes in a burst of light when the hero touches it. It gives nothing else.
#include "level/zekri_collectible.h"

#include "platform/describe.h"

namespace game {

COMPONENT(ZekriCollectible) {
  REQUIRED(SoulSprites, SoulParticles);
  STATE(collected);
  OPERATIONS(DestroyObject);
}

void ZekriCollectible::onTriggerEnter(Shape& other) {
  if (!isHero(other) || collected) return;
  collected = true;
  SoulSprites->setActive(false);
  SoulParticles->emit(10);
  callAfter("DestroyObject", 1);
}

void ZekriCollectible::DestroyObject() { object().destroy(); }

}  // namespace game
