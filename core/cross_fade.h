// A cross-fade between two music sources over a set time, shared by the level's music and the story
// scene's director. It works on the caller's own fields.
#pragma once

#include "core/game.h"
#include "platform/sound.h"

namespace game {

// One frame of the fade. `Giaming` fades the first source out and the second in, `Tanging` the other
// way; at the end the source faded out stops and its flag is cleared. True when the fade ended now.
bool stepCrossFade(Speaker& first, Speaker& second, bool& Tanging, bool& Giaming, float& vol1, float& vol2,
                   float timeFill, float ChangeDuration, float maxVol);

}  // namespace game
