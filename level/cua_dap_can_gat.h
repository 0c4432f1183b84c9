// A lever that the hero kicks over; it sets one mover going.
#pragma once

#include "core/game.h"
#include "platform/animation.h"

namespace game {

class CuaDapDiChuyen;
class MainEventsLog;
class ZekriMovementScript;

class CuaDapCanGat : public Component {
 public:
  Ref<AnimationMachine> animCanGat;  // Triggers "TurnRight" and "TurnLeft".
  Ref<CuaDapDiChuyen> MovingDoor;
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
