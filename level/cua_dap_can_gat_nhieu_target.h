// A lever that the hero kicks over; it signals "DiChuyen" to several objects.
#pragma once

#include "core/game.h"
#include "platform/animation.h"

namespace game {

class MainEventsLog;
class ZekriMovementScript;

class CuaDapCanGatNhieuTarget : public Component {
 public:
  Ref<AnimationMachine> animCanGat;  // Triggers "TurnRight" and "TurnLeft".
  std::vector<Ref<Object>> MovingObject;  // Each is sent "DiChuyen", in order.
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
