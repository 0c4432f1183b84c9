// The trigger volumes' shared helpers: their own collider, their target lists, the hero's entry heard once.
#include "level/trigger_kit.h"

namespace game {

// Uses a trigger's own collider as its armed flag, and counts the hero's shapes so that several
// make one entry and one exit.
Object& bodyObjectOf(const Shape& shape) {
  const Ref<Body> body = shape.body();
  return body ? body->object() : shape.object();
}

Ref<Shape> firstShapeOf(const Object& object) { return object.get<Shape>(); }

bool isArmed(const Object& trigger) {
  const Ref<Shape> shape = firstShapeOf(trigger);
  // A trigger without a collider counts as armed.
  return !shape || shape->enabled();
}

void setArmed(Object& trigger, bool armed) {
  if (!armed) return disableOwnShape(trigger);
  if (const Ref<Shape> shape = firstShapeOf(trigger)) shape->setEnabled(true);
}

void showAll(const std::vector<Ref<Object>>& objects, bool shown) {
  for (const Ref<Object>& target : objects)
    if (target) target->setActive(shown);
}

bool isAlive(const Ref<Object>& object) { return object && !object->beingDestroyed(); }

// isHero is tested first so that other shapes never change the count. With two hero shapes, the
// first entry gives 1 and true, the second 2 and false.
bool HeroPresence::enters(const Shape& other) { return isHero(other) && ++inside == 1; }

bool HeroPresence::leaves(const Shape& other) {
  if (!isHero(other) || inside == 0) return false;
  return --inside == 0;
}

}  // namespace game
