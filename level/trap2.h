// The release of a falling trap: the hero walking in lets its part fall.
#pragma once

#include "core/game.h"

namespace game {

class Trap2 : public Component {
 public:
  static constexpr float kGoneAfter = 5;

  Ref<Object> mainTrap;  // The part that falls.

  void onTriggerEnter(Shape& other) override;
};

}  // namespace game
