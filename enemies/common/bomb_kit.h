// The bomb carriers' leaves: the blast of the bomb in their arms, once, and the bomb thrown out at death.
//
// A soldier and a skeleton carry the same bomb; `noChua` (the bomb is spent) is the caller's own
// field and these leaves set it, so that neither the blast nor the drop ever happens twice.
#pragma once

#include "core/game.h"
#include "enemies/common/enemy_kit.h"

namespace game::kit {

// The self-blast: nothing once the bomb is spent; else it is spent first, then "Exp" goes to every
// shape within `radius` (the carrier's own among them) with the knock-down ring given, and the big
// explosion plays. True when it went off.
bool selfBlast(bool& noChua, Vec2 at, float radius, const KnockDownRing& ring = {});

// A death by anything but the bomb's own blast: while the bomb is unspent, a copy of `quaBom` is made
// at the carrier, turned by a random whole number of degrees and thrown upward with a small spread,
// and the bomb is spent. True when a bomb was dropped.
bool dropBombIfHeld(bool& noChua, const Ref<Object>& quaBom, Vec3 at, float force);

}  // namespace game::kit
