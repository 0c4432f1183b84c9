// A flying hook: touched or slashed, it sets its carrier off along a path.
#pragma once

#include "core/game.h"
#include "platform/tween.h"

namespace game {

class MocBay : public Component {
 public:
  Ref<Object> target;  // What travels the path.
  float flyTime = 2;
  bool moveToPath = false;  // Travel onto the path's start first.
  Easing type = Easing::Linear;
  std::vector<Ref<Object>> path;  // The first point is put on the hero at each flight.
  bool chemed = false;            // A flight is under way.

  void onContactBegin(const Contact& contact) override;
  void onTriggerEnter(Shape& other) override;

  void Chem1Hit();
  void Done();

 private:
  void fly();
};

}  // namespace game
