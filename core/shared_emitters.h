// One emitter serves every caller of an effect: it is moved to the spot and played.
#pragma once

#include "core/game.h"
#include "platform/particles.h"

namespace game {

inline void playAt(Emitter& emitter, Vec3 position) {
  emitter.object().setPosition(position);
  emitter.play();
}

// Until `busyUntil` has passed, a short-lived copy plays instead and the shared emitter stays where it
// is. Every call keeps it busy for `window` more seconds.
inline void playOrCopy(Emitter& emitter, Vec2 point, float& busyUntil, float window, float copyLifetime) {
  if (now() > busyUntil)
    playAt(emitter, point);
  else
    playCopy(emitter, point, copyLifetime);
  busyUntil = now() + window;
}

}  // namespace game
