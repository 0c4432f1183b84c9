// The two families of slam and spurt emitters.
#pragma once

#include "core/shared_emitters.h"

namespace game {

// Two families of four emitters, for slams and spurts. Within a family, a play that follows another
// closely shows a copy.
class ParticlePlus : public Component {
 public:
  static Ref<ParticlePlus> Instance() { return cachedOrFound(main); }

  // Slots 1 to 4; any other number does nothing.
  void PlayParRam(int i, Vec2 pos);
  void PlayParPhut(int i, Vec2 pos);

  Ref<Emitter> ParRam1, ParRam2, ParRam3, ParRam4, ParPhut1, ParPhut2, ParPhut3, ParPhut4;
  float timeRam = 0, timePhut = 0;

 private:
  static inline Ref<ParticlePlus> main;
};

}  // namespace game
