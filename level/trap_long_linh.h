// The cage's spearman: he shouts at the start and stabs the hero at his animation's beat.
#pragma once

#include "core/game.h"

namespace game {

class ZekriMovementScript;

class TrapLongLinh : public Component {
 public:
  static constexpr float kShoutAfter = 0.3f;

  Ref<Object> dauGiao;  // The spear tip.
  Ref<ZekriMovementScript> PlayerScript;

  void onStart() override;
  void Shout();
  void Xien();
};

}  // namespace game
