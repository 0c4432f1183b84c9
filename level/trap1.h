// An older trap whose animation the hero sets off; it thuds and raises dust at the beat.
#pragma once

#include "core/game.h"
#include "platform/animation.h"
#include "platform/particles.h"
#include "platform/sound.h"

namespace game {

class Trap1 : public Component {
 public:
  Ref<Speaker> Trap1Sound;
  Ref<Emitter> Dust;
  Ref<Object> vec3;  // Where the dust rises.
  Ref<AnimationMachine> anim;

  void onStart() override;
  void onTriggerEnter(Shape& other) override;
  void PlaySoundTrap1();
};

}  // namespace game
