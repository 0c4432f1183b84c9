// On a key door's animated part: its events become the door's sounds and a ground shake.
#pragma once

#include "core/game.h"

namespace game {

class CuaKeyRung : public Component {
 public:
  void StartRung();
  void StopRung();
};

}  // namespace game
