// What the hero, his corpse and his ragdolls wear on their heads.
#pragma once

#include "core/saved_keys.h"

namespace game {

// With no mask chosen the default hats show; otherwise they hide and a copy of `mask` is hung on
// `mount`. Gives the copy, if one was made.
inline Ref<Object> wearSavedHeadwear(const std::vector<Ref<Object>>& hats, Object& mount, Ref<Object> mask) {
  const bool masked = saved::maskInUse.read() != saved::kNoMask;
  for (const Ref<Object>& hat : hats)
    if (hat) hat->setActive(!masked);
  if (!masked || !mask) return {};
  Object& copy = copyObject(*mask, mount.position());
  copy.setParent(mount);
  return copy;
}

}  // namespace game
