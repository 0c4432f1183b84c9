// A one-shot trigger volume from which bats fly out as the hero passes.
#pragma once

#include "level/trigger_kit.h"
#include "platform/particles.h"
#include "platform/sound.h"

namespace game {

class TriggerBat : public Component {
 public:
  Ref<Emitter> batParticle;
  Ref<Speaker> batAudio;

  void onTriggerEnter(Shape& other) override;
};

}  // namespace game
