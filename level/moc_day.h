// A rope anchor: with the action button the hero throws his chain to it and swings along its path
// to the landing point.
#pragma once

#include "core/game.h"
#include "platform/physics.h"

namespace game {

class MainEventsLog;

class MocDay : public Component {
 public:
  Ref<Object> targetEnd;  // The landing point.
  // The flight's points: the last is put on the landing point at start, the first on the hero at
  // each flight.
  std::vector<Ref<Object>> path;
  Ref<Shape> col;  // Off from the throw until the hero has landed.
  float flyTime = 1;
  float delayBay = 0.5f;  // From the throw to the flight.
  float delayCol = 0;     // Not used.
  Ref<Object> targetTG;   // The carrier that travels the path; the hero follows it.
  Ref<MainEventsLog> mainEvent;
  bool activeed = false;  // The hero is inside and the action button offers this anchor.

  void onStart() override;
  void onTriggerEnter(Shape& other) override;
  void onTriggerExit(Shape& other) override;

  void ActiveNow();
  void Fly();
  void Done();
  void GetCol();
};

}  // namespace game
