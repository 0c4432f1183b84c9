// The bomb carriers' self-blast and dropped bomb.
#include "enemies/common/bomb_kit.h"

namespace game::kit {

// Each function tests the caller's spent flag and sets it before acting, so whichever comes first
// shuts out the other.
bool selfBlast(bool& noChua, Vec2 at, float radius, const KnockDownRing& ring) {
  if (noChua) return false;
  noChua = true;
  blast(at, radius, ring);
  return true;
}

bool dropBombIfHeld(bool& noChua, const Ref<Object>& quaBom, Vec3 at, float force) {
  if (noChua) return false;
  noChua = true;
  // The bomb counts as spent even without a template.
  if (!quaBom) return false;
  dropCopy(*quaBom, at, true, force);
  return true;
}

}  // namespace game::kit
