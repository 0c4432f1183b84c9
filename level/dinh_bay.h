// A spike: a moment after the hero touches it, the limbs of his body near its point pin themselves there.
#pragma once

#include "core/game.h"

namespace game {

class DinhBay : public Component {
 public:
  static constexpr float kPinDelay = 0.04f;
  static constexpr float kPinRadius = 1;

  Ref<Object> connectPoint;  // The pin point.
  bool active = false;

  void onContactBegin(const Contact& contact) override;
  void DinhRagdollVaoDay();
};

}  // namespace game
