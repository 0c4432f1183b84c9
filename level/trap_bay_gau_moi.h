// The bear trap: it clamps the hero's leg and hurts him, unless his shield or his top dash breaks it.
#pragma once

#include "core/game.h"
#include "platform/animation.h"

namespace game {

class ZekriMovementScript;

class TrapBayGauMoi : public Component {
 public:
  static constexpr float kGoneAfterBreak = 3;

  Ref<AnimationMachine> anim;  // Triggers "Hit" and "Break".
  Ref<Object> player;          // Taken when he steps in.
  Ref<ZekriMovementScript> PlayerScript;
  bool actived = false;  // Clamped on the hero.
  bool br = false;       // Broken.
  Ref<Object> hurtPos;   // The hero's leg.

  void onStart() override;
  void onTriggerEnter(Shape& other) override;
  void onFrame() override;

 private:
  void breakTrap();
  Routine letGoLater();
};

}  // namespace game
