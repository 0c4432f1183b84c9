// A door of boards that the hero kicks open as soon as he stands facing it.
#pragma once

#include "core/game.h"
#include "platform/animation.h"
#include "platform/physics.h"

namespace game {

class MainEventsLog;
class ZekriMovementScript;

class CuaDap : public Component {
 public:
  float Delay = 0;  // From the kick until the blocking shapes go.
  Ref<AnimationMachine> Anim;
  Ref<Shape> coll, woodColl;  // The door and its boards.
  Ref<MainEventsLog> mainEvent;
  Ref<ZekriMovementScript> player;
  bool opened = false;    // A kick is under way or done.
  bool activeed = false;  // The trigger has taken the hero in.
  bool cleared = false;   // The shapes are gone for good.

  void onStart() override;
  void onStep() override;
  void onTriggerEnter(Shape& other) override { onTriggerStay(other); }
  void onTriggerStay(Shape& other) override;
  void onTriggerExit(Shape& other) override;

  void OpenRequest();
  void ActiveNow();
  void DoIt();
  void RemoveCollider();
};

}  // namespace game
