// The helpers the level gadgets share: the hero, the action button, kicks and bounded moves.
#include "level/gadget_kit.h"

#include "core/main_events_log.h"
#include "hero/zekri_movement_script.h"

namespace game {

// These helpers keep no state of their own: gadgets pass in the hero, the hub and their flags. The
// kick helpers decide whether a kick starts, reset the flags when a shape leaves, and choose
// directions by comparing x. The move helpers work out one bounded step and apply it as a velocity
// or a position.
bool isHero(const Object& other) { return other.tag() == "Player"; }
bool isHero(const Shape& other) { return isHero(other.object()); }

void releaseActionButton(MainEventsLog& hub, const Object& gadget) {
  // With no target set, ActiveOut still runs; only a binding to a different gadget stops it.
  if (hub.targetActive && hub.targetActive.get() != &gadget) return;
  hub.ActiveOut();
}

bool heroFaces(const ZekriMovementScript& hero, const Object& gadget) {
  const float heroX = hero.object().position().x, gadgetX = gadget.position().x;
  return (heroX < gadgetX && hero.PlayerLooksRight) || (heroX > gadgetX && !hero.PlayerLooksRight);
}

bool kickTakesIn(const Shape& other, bool opened, bool activeed, const ZekriMovementScript& hero,
                 const Object& gadget) {
  return isHero(other) && !opened && !activeed && heroFaces(hero, gadget) && hero.IsGrounded;
}

void kickTriggerLeft(const Shape& other, bool& opened, bool& activeed, MainEventsLog& hub, const Object& gadget) {
  opened = false;
  if (isHero(other) && activeed) {
    activeed = false;
    releaseActionButton(hub, gadget);
  }
}

void turnHeroToward(ZekriMovementScript& hero, const Object& gadget) {
  if (gadget.position().x > hero.object().position().x)
    hero.TurnRight();
  else
    hero.TurnLeft();
}

const char* leverTurn(const ZekriMovementScript& hero, const Object& lever) {
  return lever.position().x > hero.object().position().x ? "TurnRight" : "TurnLeft";
}

void disableOwnShape(Object& object) {
  if (Ref<Shape> own = object.get<Shape>()) own->setEnabled(false);
}

void keepShapeOff(const Ref<Shape>& shape) {
  if (shape && shape->enabled()) shape->setEnabled(false);
}

Vec3 stepToward(Vec3 from, Vec3 goal, float maxStep) {
  goal.z = from.z;
  const Vec3 way = goal - from;
  const float distance = way.length();
  // From x 0 toward 10 with maxStep 2 the result is 2; from 9 it is 10 itself. The zero test keeps
  // the division below valid even if maxStep is negative.
  if (distance <= maxStep || distance == 0) return goal;
  return from + way * (maxStep / distance);
}

void travelToward(Object& mover, Vec3 goal, float speed) {
  const Vec3 from = mover.position();
  const Vec3 to = stepToward(from, goal, speed * frameTime());
  const Ref<Body> body = mover.get<Body>();
  if (to.xy() == goal.xy() || !body || body->kind() != Body::Kind::Kinematic) {
    // A velocity left from the step before would carry the body past the goal.
    if (body) body->setVelocity({});
    if (to != from) mover.setPosition(to);
    return;
  }
  // A step of 0.1 units in 0.02 seconds becomes 5 units a second.
  body->setVelocity((to - from).xy() / frameTime());
}

}  // namespace game
