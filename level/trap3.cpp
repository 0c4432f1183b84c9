// The sound emitter.
#include "level/trap3.h"

#include "level/trap_kit.h"
#include "platform/describe.h"

namespace game {

COMPONENT(Trap3) {
  REQUIRED(trap3AudioSource);
  STATE(player);
}

void Trap3::onStart() { player = traps::heroByTag(); }

void Trap3::onFrame() {
  if (player && traps::nearAlongX(object().position().x, player->position().x, kNear)) {
    // Asked every frame: a clip already sounding runs on.
    if (!trap3AudioSource->isPlaying()) trap3AudioSource->play();
  } else {
    trap3AudioSource->stop();
  }
}

}  // namespace game
