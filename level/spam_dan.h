// A spawner that fires a projectile on a fixed rhythm while the hero is within 35 along x.
#pragma once

#include "core/game.h"

namespace game {

class SpamDan : public Component {
 public:
  enum class SpamStyle { DanBang, DanDoc, DanLua };  // Ice, poison, fire: the shot's sound.

  static constexpr float kNear = 35;  // Along x.

  float delay = 0;         // Before the first shot.
  float timeCycle = 0;     // Between shots.
  Ref<Object> StartPoint;  // The muzzle.
  Ref<Object> player;
  Ref<Object> vienDan;  // The projectile to copy.
  SpamStyle style = SpamStyle::DanBang;

  void onStart() override;
  void Spam();
  // The repeating timed call: a shot, and the next one a cycle later.
  void SpamAgain();
  std::string problem() const;
};

}  // namespace game
