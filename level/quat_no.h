// An explosive fan: whatever touches it is told to blow up.
#pragma once

#include "core/game.h"
#include "platform/physics.h"

namespace game {

class QuatNo : public Component {
 public:
  void onContactBegin(const Contact& contact) override;
};

}  // namespace game
