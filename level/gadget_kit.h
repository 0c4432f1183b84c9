// What the level gadgets share: telling the hero apart, the action button, kicks and bounded moves.
#pragma once

#include "core/game.h"
#include "platform/physics.h"

namespace game {

class MainEventsLog;
class ZekriMovementScript;

// The hero's shapes are on his own object, which is tagged "Player".
bool isHero(const Shape& other);
bool isHero(const Object& other);

// Gives the action button back to the attack button, unless another gadget has been bound to it
// since: two gadgets whose triggers touch would otherwise leave the hero inside the second one with
// no button.
void releaseActionButton(MainEventsLog& hub, const Object& gadget);

// Kicks. The hero faces the gadget when it lies ahead of him; at the same x he faces nothing.
bool heroFaces(const ZekriMovementScript& hero, const Object& gadget);
// Whether a shape in a kick gadget's trigger starts the kick: the hero, grounded and facing it.
bool kickTakesIn(const Shape& other, bool opened, bool activeed, const ZekriMovementScript& hero,
                 const Object& gadget);
// A shape left a kick gadget's trigger: the gadget is idle again.
void kickTriggerLeft(const Shape& other, bool& opened, bool& activeed, MainEventsLog& hub, const Object& gadget);
void turnHeroToward(ZekriMovementScript& hero, const Object& gadget);
// The lever turns away from the hero: "TurnRight" when it is right of him.
const char* leverTurn(const ZekriMovementScript& hero, const Object& lever);

// For shapes that a gadget has cleared away for good, whatever switches shapes back on (streaming).
void keepShapeOff(const Ref<Shape>& shape);

// A one-shot trigger disables the first shape on its own object once it has fired.
void disableOwnShape(Object& object);

// Moves toward `goal` in x and y by at most `maxStep`, landing on it exactly when it is closer; z stays.
Vec3 stepToward(Vec3 from, Vec3 goal, float maxStep);
// One physics step of a gadget that travels toward `goal` at `speed`. With a kinematic Body it is
// given the velocity that covers the step, so that the hero rides it and is pushed by it; the last
// stretch is put in place, so that it stops exactly on the goal.
void travelToward(Object& mover, Vec3 goal, float speed);

}  // namespace game
