// A swinging axe: its animation starts after a delay, and carries the swing and its lethal collider.
#pragma once

#include "core/game.h"
#include "platform/animation.h"

namespace game {

class RiuNgang : public Component {
 public:
  float delay = 0;  // Before the swing starts.
  Ref<AnimationMachine> anim;
  float speedAnimtion = 0.5f;

  void onStart() override;
  void Chem();
};

}  // namespace game
