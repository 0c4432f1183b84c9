// A checkpoint: the first time the hero passes, it becomes his respawn point and its flag goes up.
#pragma once

#include "core/game.h"
#include "platform/animation.h"

namespace game {

class Checkpoint : public Component {
 public:
  Ref<AnimationMachine> anim;  // The flag: trigger "Hit".
  bool action = false;         // Used.

  void onStart() override { action = false; }
  void onTriggerEnter(Shape& other) override;
};

}  // namespace game
