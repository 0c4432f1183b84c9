// The life orb that the flying carrier drops: it comes alive when it first touches something.
#pragma once

#include "core/game.h"
#include "platform/animation.h"

namespace game {

class CucMau : public Component {
 public:
  Ref<AnimationMachine> anim;
  bool action = false;

  void onContactBegin(const Contact& contact) override;
};

}  // namespace game
