// The sight grace of the sweeping soldiers.
#include "enemies/common/sweep_kit.h"

namespace game::kit {

bool sightGraceOver(Vec2 from, Vec2 heroAt, Layers layerCheck, float& timeToRest, float grace) {
  if (!castLine(from, heroAt, layerCheck)) {
    timeToRest = now() + grace;
    return false;
  }
  return now() > timeToRest;
}

}  // namespace game::kit
