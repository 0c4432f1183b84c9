// The timed cross-fade of two music sources.
#include "core/cross_fade.h"

#include <algorithm>

#include "platform/clock.h"

namespace game {

bool stepCrossFade(Speaker& first, Speaker& second, bool& Tanging, bool& Giaming, float& vol1, float& vol2,
                   float timeFill, float ChangeDuration, float maxVol) {
  if (!Giaming && !Tanging) return false;
  // Falls from 1 to 0 over the fade; kept in range, or the last frame would pass full volume.
  const float d = ChangeDuration > 0 ? std::clamp((timeFill - now()) / ChangeDuration, 0.f, 1.f) : 0.f;
  if (Giaming) {
    vol1 = d;
    vol2 = 1 - d;
    first.volume = d * maxVol;
    second.volume = vol2 * maxVol;
    if (d > 0) return false;
    first.volume = 0;
    first.stop();
    Giaming = false;
  } else {
    vol1 = 1 - d;
    vol2 = d;
    first.volume = vol1 * maxVol;
    second.volume = vol2 * maxVol;
    if (d > 0) return false;
    second.volume = 0;
    Tanging = false;
    second.stop();
  }
  return true;
}

}  // namespace game
