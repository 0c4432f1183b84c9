// The leaves of enemies that lie dormant until they rise: the giant and the axe skeleton.
//
// Dormant, the body is kinematic and every shape on the enemy's own object is switched off through its
// own enabled flag, so no star, sword, blast or ray finds it; shapes on child objects stay as they are.
#pragma once

#include <span>
#include <vector>

#include "core/game.h"
#include "platform/animation.h"
#include "platform/physics.h"

namespace game::kit {

// Takes every shape of the object itself into `col2`, switches each off and makes the body kinematic.
void lieDormant(Object& self, const Ref<Body>& body, std::vector<Ref<Shape>>& col2);
// The start of a quiet rise: the trigger "Len" and a ground burst 1 below the enemy.
void beginQuietRise(Object& self, AnimationMachine& anim);
// Awake: the shapes taken are switched on again and the body is dynamic.
void awaken(bool& awake, const Ref<Body>& body, std::span<const Ref<Shape>> col2);
// Every shape within `radius` of the point on `layers` that is tagged "Player" knocks the hero down
// away from the point, under his own refusals.
void knockDownHeroWithin(Vec2 centre, float radius, Layers layers);

}  // namespace game::kit
