// The small components that go with the hero.
#pragma once

#include "core/game.h"

namespace game {

// Follows what the hero stands on or clings to. He is its child meanwhile, so a moving platform
// carries him without passing on its scale or rotation.
class ZekriPlatformRoot : public Component {
 public:
  Ref<Object> RootedTo;

  void onFrame() override;
};

// The hero's corpse. Not built yet.
class XacChetChay : public Component {};

// The shield ring. Not built yet.
class VongBaoVe : public Component {
 public:
  void BV(float /*seconds*/) {}
  void playerDie() {}
};

}  // namespace game
