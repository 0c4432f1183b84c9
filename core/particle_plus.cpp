// The slam and spurt emitters, and when a play shows a copy.
#include "core/particle_plus.h"

#include <array>

#include "platform/describe.h"

namespace game {

COMPONENT(ParticlePlus) {
  REQUIRED(ParRam1, ParRam2, ParRam3, ParRam4, ParPhut1, ParPhut2, ParPhut3, ParPhut4);
  STATE(timeRam, timePhut);
  OPERATIONS(PlayParRam, PlayParPhut);
}

namespace {

void playSlot(const std::array<Ref<Emitter>, 4>& family, int slot, Vec2 point, float& busyUntil) {
  if (slot >= 1 && slot <= 4) playOrCopy(*family[slot - 1], point, busyUntil, 0.2f, 5);
}

}  // namespace

void ParticlePlus::PlayParRam(int i, Vec2 pos) {
  playSlot({ParRam1, ParRam2, ParRam3, ParRam4}, i, pos, timeRam);
}

void ParticlePlus::PlayParPhut(int i, Vec2 pos) {
  playSlot({ParPhut1, ParPhut2, ParPhut3, ParPhut4}, i, pos, timePhut);
}

}  // namespace game
