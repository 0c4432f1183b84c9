// The small components that go with the hero.
#pragma once

#include "core/game.h"
#include "hero/vong_bao_ve.h"
#include "hero/xac_chet_chay.h"

namespace game {

// Follows what the hero stands on or clings to. He is its child meanwhile, so a moving platform
// carries him without passing on its scale or rotation.
class ZekriPlatformRoot : public Component {
 public:
  Ref<Object> RootedTo;

  void onFrame() override;
};

}  // namespace game
