// Lightning between two points, shocking the hero on the line while its animation is at the strike.
#pragma once

#include "core/game.h"
#include "platform/animation.h"

namespace game {

class MainEventsLog;
class ZekriMovementScript;

class TrapSet : public Component {
 public:
  static constexpr float kNear = 23;  // Along x.

  Ref<Object> tiaSet, target;
  Layers layer;
  bool danger = false;
  Ref<MainEventsLog> mainEvent;
  Ref<ZekriMovementScript> player;
  bool active = true;
  Ref<AnimationMachine> anim;

  void onStart() override;
  void onFrame() override;
  void Giat();
  void StopGiat();
};

}  // namespace game
