// A lightning beam that reaches along its up axis to the first obstacle, on while the hero is near.
#pragma once

#include "core/game.h"
#include "platform/physics.h"
#include "platform/sound.h"

namespace game {

class ZekriMovementScript;

class SetSet : public Component {
 public:
  static constexpr float kNear = 35;   // Along x.
  static constexpr float kReach = 20;  // The beam's longest.
  static constexpr float kWidth = 0.6f;
  static constexpr float kShortOfHit = 0.2f;

  Ref<Object> TiaSet;  // The beam's visible object.
  Layers layerMask;    // What stops the beam.
  bool running = true;
  Ref<Object> player;
  bool active = true;  // The hero is near.
  Ref<BoxShape> coll;  // The beam's lethal collider.
  Ref<Speaker> aud;    // The crackle.

  void onStart() override;
  void onFrame() override;
  void TurnOn();
  void TurnOff();

 private:
  void reachToObstacle();
};

}  // namespace game
