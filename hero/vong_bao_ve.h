// The ring that shows the hero's shield.
#pragma once

#include "core/game.h"
#include "platform/particles.h"

namespace game {

class ZekriMovementScript;

// Only shows the shield: the shield itself is the hero's `tgbv`. It follows him while it lasts and is
// taken down once, with a flash, when it runs out.
class VongBaoVe : public Component {
 public:
  float timeBV = 0;  // When the ring ends.
  Ref<Emitter> particleCyrcle;
  Ref<ZekriMovementScript> player;
  bool remove = false;  // It has been taken down.

  void onStart() override;
  void onStep() override;

  void BV(float t);
  void playerDie();
};

}  // namespace game
