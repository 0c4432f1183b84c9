// A fire jet on a cycle of spray and rest, its lethal zone a fixed 0.25 s behind the flames.
#pragma once

#include "core/game.h"
#include "platform/particles.h"

namespace game {

class CotPhunLua : public Component {
 public:
  static constexpr float kLag = 0.25f;

  Ref<Emitter> PhunPart;
  float nghiTime = 0;  // Rest seconds.
  float phunTime = 0;  // Spray seconds.
  float delay = 0;     // Seconds before the first spray.
  Ref<Object> DocSat;  // The lethal zone.

  void onStart() override;
  void phun();
  void NgungPhun();
  void DocSatOn();
  void DocSatOff();
};

}  // namespace game
