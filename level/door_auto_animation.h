// On a walk-through gate's animated part: its events become the gate's sounds and a ground shake.
#pragma once

#include "core/game.h"

namespace game {

class DoorAutoAnimation : public Component {
 public:
  void MoCua();
  void MoXong();
  void DongSap();
};

}  // namespace game
