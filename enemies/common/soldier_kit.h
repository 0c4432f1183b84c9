// Further shared steps of the soldier kinds: their icons, the ranged guards' shots and the roll's cover.
#pragma once

#include "core/game.h"
#include "platform/physics.h"

namespace game::kit {

// A copy of an icon template at the anchor, parented to it; nothing when there is no template.
Ref<Object> iconAt(const Ref<Object>& icon, Object& anchor);

// The bow point that matches the facing: the left one exactly when `dir` points left.
const Ref<Object>& bowPoint(Vec2 dir, const Ref<Object>& left, const Ref<Object>& right);
// A copy of the arrow at the point's position, turned to the point's own local rotation; it flies and
// strikes by itself. Nothing when there is no arrow.
Ref<Object> loose(const Ref<Object>& arrow, const Object& point);

// A rolling enemy hides as a corpse: its box off and the tag "Thit"; back: the box on and "Enemy".
void rollCover(Object& self, const Ref<BoxShape>& box, bool rolling);

}  // namespace game::kit
