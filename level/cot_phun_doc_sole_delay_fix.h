// A poison jet of an alternating pair: spray and rest last the same, and the second jet starts later.
#pragma once

#include "core/game.h"
#include "platform/particles.h"

namespace game {

class CotPhunDocSoleDelayFix : public Component {
 public:
  Ref<Emitter> PhunPart;
  bool PhunSau = false;  // This jet sprays second.
  float Delay = 0.25f;   // Lag of the lethal zone behind the spray.
  float phunTime = 0;    // Spray seconds, and rest seconds.
  Ref<Object> DocSat;

  void onStart() override;
  void phun();
  void NgungPhun();
  void DocSatOn();
  void DocSatOff();
};

}  // namespace game
