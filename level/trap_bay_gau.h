// The older bear trap: it holds the hero for its own time, following only his x.
#pragma once

#include "core/game.h"
#include "platform/animation.h"

namespace game {

class ZekriMovementScript;

class TrapBayGau : public Component {
 public:
  static constexpr float kGoneAfterBreak = 3;

  float timeHold = 0;
  Ref<AnimationMachine> anim;
  bool actived = false, br = false;
  Ref<Object> player;
  Ref<ZekriMovementScript> PlayerScript;

  void onStart() override;
  void onTriggerEnter(Shape& other) override;
  void onFrame() override;

 private:
  void breakTrap();
  Routine letGoLater();
};

}  // namespace game
