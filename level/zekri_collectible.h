// A soul that vanishes in a burst of light when the hero touches it. It gives nothing else.
#pragma once

#include "level/trigger_kit.h"
#include "platform/particles.h"

namespace game {

class ZekriCollectible : public Component {
 public:
  bool collected = false;
  Ref<Object> SoulSprites;
  Ref<Emitter> SoulParticles;

  void onTriggerEnter(Shape& other) override;
  void DestroyObject();
};

}  // namespace game
