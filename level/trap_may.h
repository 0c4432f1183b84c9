// The electric machine: at its animation's beats it shocks whatever of the hero lies under its point.
#pragma once

#include "core/game.h"
#include "platform/animation.h"

namespace game {

class MainEventsLog;
class ZekriMovementScript;

class TrapMay : public Component {
 public:
  static constexpr float kNear = 20;            // Along x.
  static constexpr float kWholeWorld = 100000;  // The shock reaches all the way down.

  Ref<Object> StartPoint;
  float delay = 0;
  bool danger = false;
  Ref<AnimationMachine> anim;
  Ref<ZekriMovementScript> player;
  Ref<MainEventsLog> mainEvent;

  void onStart() override;
  void onFrame() override;
  void StartDelay();
  void Giat();
  void StopGiat();
};

}  // namespace game
