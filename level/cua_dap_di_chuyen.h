// What a lever moves: a door or platform that travels to its goal once signalled.
#pragma once

#include "core/game.h"
#include "platform/animation.h"

namespace game {

class CuaDapDiChuyen : public Component {
 public:
  float speed = 0;  // Units a second.
  float delay = 0;  // From the signal to the start.
  Ref<Object> MovePosition;
  Ref<AnimationMachine> anim;  // Optional: trigger "Hit" at the signal.
  bool moving = false;
  Vec3 EndPosition;

  void onStart() override;
  void onStep() override;

  void DiChuyen();
  void MoveNow() { moving = true; }
};

}  // namespace game
