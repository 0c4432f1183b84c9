// The leaf of the soldiers that sweep through the hero: the chase that outlives the last clear line.
#pragma once

#include "core/game.h"
#include "platform/physics.h"

namespace game::kit {

// The sight grace: a line to the hero that meets nothing on `layerCheck` puts the deadline `grace`
// ahead; a blocked line loses him only once the deadline has passed. True when he is lost.
bool sightGraceOver(Vec2 from, Vec2 heroAt, Layers layerCheck, float& timeToRest, float grace);

}  // namespace game::kit
