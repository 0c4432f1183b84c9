// What the level's trigger volumes share beside the gadget kit: switching their own collider back and
// forth, their target lists, and hearing the hero's entry once.
#pragma once

#include <vector>

#include "core/game.h"
#include "level/gadget_kit.h"
#include "platform/physics.h"

namespace game {

// The object a shape stands for: its Body's object when it has one.
Object& bodyObjectOf(const Shape& shape);
// The first 2D collider on the object itself, or empty.
Ref<Shape> firstShapeOf(const Object& object);
// Whether that collider is on, so that a trigger which has already fired in this step fires no more.
bool isArmed(const Object& trigger);
void setArmed(Object& trigger, bool armed);
// Shows or hides every object of the list that still exists.
void showAll(const std::vector<Ref<Object>>& objects, bool shown);
// Set, and not on its way out.
bool isAlive(const Ref<Object>& object);

// The hero has several shapes: this counts them in and out of a trigger, so that his entry and his
// leaving are heard once each.
struct HeroPresence {
  int inside = 0;

  // True for the first of his shapes to come in.
  bool enters(const Shape& other);
  // True for the last of them to go out.
  bool leaves(const Shape& other);
};

}  // namespace game
