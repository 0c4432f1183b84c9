// The cage trap: once only, it holds the hero under a falling cage, unless his shield or top dash breaks it.
#pragma once

#include "core/game.h"
#include "platform/animation.h"

namespace game {

class ZekriMovementScript;

class TrapLong : public Component {
 public:
  static constexpr float kGoneAfterBreak = 3;
  static constexpr float kBreakAfterDeath = 0.5f;

  float timeHold = 0;
  Ref<Object> CaiLong;  // The cage.
  Ref<AnimationMachine> anim;
  bool actived = false;
  Ref<Object> player;
  Ref<ZekriMovementScript> PlayerScript;
  bool used = false, br = false;

  void onStart() override;
  void onTriggerEnter(Shape& other) override;
  void onFrame() override;
  void TrapBreak();

 private:
  void breakTrap();
};

}  // namespace game
