// A lever that the hero kicks over; it plays the authored tween of each of its targets.
#pragma once

#include "core/game.h"
#include "platform/animation.h"

namespace game {

class MainEventsLog;
class ZekriMovementScript;

class DapActionTween : public Component {
 public:
  Ref<AnimationMachine> animCanGat;  // Triggers "TurnRight" and "TurnLeft".
  std::vector<Ref<Object>> Target;  // Those without a tween are passed over.
  Ref<MainEventsLog> mainEvent;
  Ref<ZekriMovementScript> player;
  bool opened = false, activeed = false;

  void onStart() override;
  void onTriggerEnter(Shape& other) override { onTriggerStay(other); }
  void onTriggerStay(Shape& other) override;
  void onTriggerExit(Shape& other) override;

  void OpenRequest();
  void ActiveNow();
  void DoIt();
};

}  // namespace game
