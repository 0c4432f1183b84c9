// The skeletons' own leaves: the bone rule, the burst away from a blast, the remains and the shield's tag.
//
// Skeletons die without blood, voice, bar or money: their bones burst or collapse through the effect
// board. Like the rest of the kit these are free functions over the caller's own fields.
#pragma once

#include <span>
#include <string>

#include "core/game.h"
#include "platform/particles.h"
#include "platform/physics.h"

namespace game {

namespace kit {

// Which bone effect a death shows, for the body and the skull alike.
enum class Bones { BurstRight, BurstLeft, CollapseRight, CollapseLeft };

// The bone rule. A dash or blast kill (`chetChem`) bursts by the hero's facing, unless any skeleton
// burst within the last 0.5 s, when it collapses by his facing; any other kill collapses away from him.
Bones boneRule(bool chetChem, float heroX, bool heroLooksRight, float selfX, float lastBurst);
// Plays that effect at the body point, and the skull's share at the head when there is one.
void showBones(Bones bones, const Ref<Object>& bodyPoint, const Ref<Object>& head);
// A blast kill: the bones burst at the skeleton's own position, thrown away from the blast.
void burstAwayFrom(float blastX, Vec2 selfAt, const Ref<Object>& head);

// The inner points lie in that order between the outer limits.
bool windowInsideLimits(const Object& inL, const Object& inR, const Object& outL, const Object& outR);

// The remains: gravity off and every shape on the object itself switched off.
void stillRemains(Object& self, const Ref<Body>& body);
// The parts that go at death.
void hideParts(std::span<const Ref<Object>> parts);

// The witch's shield on a skeleton: the tag it had is kept, and given back when the shield ends; an end
// without a shield leaves the tag alone.
void takeBoneShield(bool& BVed, std::string& tagBefore, Object& self, const Ref<Object>& anchor,
                    Ref<Emitter>& bvPar, Ref<Object>& parTG);
void dropBoneShield(bool& BVed, const std::string& tagBefore, Object& self, Ref<Emitter>& bvPar,
                    Ref<Object>& parTG);

}  // namespace kit
}  // namespace game
