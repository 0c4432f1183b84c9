// A stone that drops away a while after the hero lands on it, and comes back.
#pragma once

#include "core/game.h"
#include "platform/animation.h"

namespace game {

class DaTut : public Component {
 public:
  static constexpr float kOnTop = 1.5f;  // How far above the stone the hero must be to count as landed.

  float TimeToFall = 0;        // From the landing to the drop.
  float TimeToUp = 0;          // From the landing to the rise.
  bool tg = false;             // Triggered.
  Ref<AnimationMachine> anim;  // Triggers "Down" and "Up".
  Ref<Shape> colli;            // The solid collider.
  float TimeTransform = 0;     // From the rise to the collider's return.

  void onStart() override;
  void onContactBegin(const Contact& contact) override;
  void FallDown();
  void Up();
  void OK();
};

}  // namespace game
