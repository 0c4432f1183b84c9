// The older poison jet of an alternating pair, with a fixed 0.25 s lag of its lethal zone.
#pragma once

#include "core/game.h"
#include "platform/particles.h"

namespace game {

class CotPhunDocSole : public Component {
 public:
  static constexpr float kLag = 0.25f;

  Ref<Emitter> PhunPart;
  bool PhunSau = false;  // This jet sprays second.
  float phunTime = 0;    // Spray seconds, and rest seconds.
  Ref<Object> DocSat;

  void onStart() override;
  void phun();
  void NgungPhun();
  void DocSatOn();
  void DocSatOff();
};

}  // namespace game
