// The sound and spark.
#include "level/trap7.h"

#include "level/trap_kit.h"
#include "platform/describe.h"

namespace game {

// Plays the sound and moves one reused spark emitter to its point when called with the hero near;
// a call with him away or absent stops the sound.
COMPONENT(Trap7) {
  REQUIRED(trap7AudioSource, TiaLua, Up);
  STATE(player);
  OPERATIONS(Trap7PlaySound);
}

void Trap7::onStart() { player = traps::heroByTag(); }

void Trap7::Trap7PlaySound() {
  if (player && traps::nearAlongX(object().position().x, player->position().x, kNear)) {
    trap7AudioSource->play();
    TiaLua->object().setPosition(Up->position());
    TiaLua->play();
  } else {
    trap7AudioSource->stop();
  }
}

}  // namespace game
