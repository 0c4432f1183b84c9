// The steps that the traps, spawners and plants repeat, as free functions over the caller's own fields.
#pragma once

#include "core/game.h"
#include "platform/particles.h"
#include "platform/physics.h"

namespace game::traps {

// The hero's own layer while he is neither transformed nor dashing.
constexpr int kHeroLayer = 8;

// Near along x, both ends included: x lies between heroX - range and heroX + range.
bool nearAlongX(float x, float heroX, float range);

// The object tagged "Player", or an empty reference.
Ref<Object> heroByTag();

// ---- Jets -----------------------------------------------------------------------------------------
// A spray: the particles play, "DocSatOn" follows after `lag` and "NgungPhun" after `spray`.
void startSpray(Component& jet, const Ref<Emitter>& part, float lag, float spray);
// The end of a spray: the particles stop, "DocSatOff" follows after `lag` and "phun" after `rest`.
void endSpray(Component& jet, const Ref<Emitter>& part, float lag, float rest);
// Switches the lethal object of a jet.
void setLethal(const Ref<Object>& docSat, bool on);

// ---- Arrows ---------------------------------------------------------------------------------------
// One frame of an arrow's flight along its right direction: a ray on `layer` over the stretch ahead,
// then the move. A hit on anything but the hero, or on a hero without his shield (who is sent
// "ZekriBiTrapDam" with the point), ends the flight: true. A shielded hero gives one shower of sparks
// (`toe`) and is flown through.
bool flyArrow(Object& arrow, float speed, Layers layer, bool& toe);
// The arrow sticks in what lies within 1 ahead of `centre`: it stops, rides on that object, and pushes
// its body with a force of 8000. False when nothing is there.
bool stickArrow(Object& arrow, const Object& centre, Layers layer);

}  // namespace game::traps
