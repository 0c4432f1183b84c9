// A barrel that wobbles while the hero touches it.
#pragma once

#include "level/trigger_kit.h"
#include "platform/animation.h"

namespace game {

class Thung : public Component {
 public:
  Ref<AnimationMachine> anim;
  HeroPresence hero;

  void onContactBegin(const Contact& contact) override;
  void onContactEnd(const Contact& contact) override;
};

}  // namespace game
