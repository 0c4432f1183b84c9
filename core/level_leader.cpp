// The scene loader that lives through the whole run.
#include "core/level_leader.h"

#include "platform/describe.h"

namespace game {

COMPONENT(LevelLeader) {}

void LevelLeader::onStart() {
  if (Instance && Instance != this) return object().destroy();
  Instance = this;
  object().keepAcrossScenes();
}

}  // namespace game
