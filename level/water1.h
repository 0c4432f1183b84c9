// Water: the hero swims in it and cannot throw stars.
#pragma once

#include "core/game.h"
#include "platform/physics.h"

namespace game {

class Water1 : public Component {
 public:
  void onTriggerEnter(Shape& other) override;
  void onTriggerExit(Shape& other) override;

 private:
  int heroShapesInside = 0;
};

}  // namespace game
