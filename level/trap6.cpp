// The sound and double sparks.
#include "level/trap6.h"

#include "level/trap_kit.h"
#include "platform/describe.h"

namespace game {

// Plays a sound and copies two sparks when called with the hero near; a call with him away or
// absent stops the sound.
COMPONENT(Trap6) {
  REQUIRED(trap6AudioSource, TiaLua);
  FIELDS(vec3);
  STATE(player);
  OPERATIONS(Trap6PlaySound);
}

std::string Trap6::problem() const {
  // Trap6PlaySound uses entries 0 and 1 without a test, so a list of one, or an empty entry among
  // those two, is reported here.
  if (vec3.size() < 2 || !vec3[0] || !vec3[1]) return "\"vec3\" needs two spark points";
  return {};
}

void Trap6::onStart() { player = traps::heroByTag(); }

void Trap6::Trap6PlaySound() {
  if (player && traps::nearAlongX(object().position().x, player->position().x, kNear)) {
    trap6AudioSource->play();
    for (int i = 0; i < 2; ++i) copyObject(*TiaLua, vec3[i]->position(), vec3[i]->rotation());
  } else {
    trap6AudioSource->stop();
  }
}

}  // namespace game
