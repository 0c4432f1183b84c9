// A poison jet on a free cycle of spray and rest, its lethal zone lagging the spray.
#pragma once

#include "core/game.h"
#include "platform/particles.h"

namespace game {

class CotPhunDocDelayFix2 : public Component {
 public:
  Ref<Emitter> PhunPart;       // The spray.
  float Delay = 0;             // Seconds before the first spray.
  float DelayColider = 0.25f;  // Lag of the lethal zone behind the spray.
  float phunTime = 0;          // Spray seconds.
  float nghiTime = 0;          // Rest seconds.
  Ref<Object> DocSat;          // The lethal zone.

  void onStart() override;
  void phun();
  void NgungPhun();
  void DocSatOn();
  void DocSatOff();
};

}  // namespace game
