/*
 * Polls three keys each frame and turns a press into messages to the objects ahead of the hero. S
 * and D gather the shapes in a box and message each object found there, while W casts a ray and
 * messages only what it hits. Both ways aim by the hero's current facing, read anew at each press.
 */
#include "level/breaker_showcase.h"

#include <set>

#include "hero/zekri_movement_script.h"
#include "platform/describe.h"
#include "platform/input.h"
#include "platform/physics.h"

namespace game {

COMPONENT(BreakerShowcase) {
  FIELDS(slashReach, dashReach, starReach);
  REQUIRED(hero);
}

void BreakerShowcase::onFrame() {
  if (input().pressed(Key::S)) strikeAhead(slashReach, {"DashOver"});
  if (input().pressed(Key::D)) strikeAhead(dashReach, {"DashDown", "DashOver"});
  if (input().pressed(Key::W)) throwStar();
}

float BreakerShowcase::facing() const {
  const Ref<ZekriMovementScript> zekri = hero->get<ZekriMovementScript>();
  return zekri && !zekri->PlayerLooksRight ? -1.f : 1.f;
}

// Each object once, as a blow of the hero's would.
void BreakerShowcase::strikeAhead(float reach, std::initializer_list<const char*> messages) {
  // The centre lies half the reach ahead: with a reach of 1.6 and the hero facing left, 0.8 to his
  // left.
  const Vec2 centre = hero->position().xy() + Vec2{facing() * reach / 2, 0};
  std::set<Object*> struck;
  for (const Ref<Shape>& shape : shapesInBox(centre, {reach, 2.2f})) {
    Object& target = shape->object();
    // An object with several shapes turns up several times; the failed insert skips the repeats.
    if (&target == hero.get() || target.tag() == "Player" || !struck.insert(&target).second) continue;
    for (const char* message : messages) target.send(message);
  }
}

void BreakerShowcase::throwStar() {
  const Vec2 from = hero->position().xy();
  const auto ignoresHero = [this](const Shape& shape) { return shape.body() && &shape.body()->object() == hero.get(); };
  // The ray starts inside the hero, so his own shapes must be passed over, and triggers are not
  // solid targets.
  const auto ignoresTriggers = [&](const Shape& shape) { return shape.trigger() || ignoresHero(shape); };
  if (const std::optional<Hit> hit = castRay(from, {facing(), 0}, starReach, anyLayer(), ignoresTriggers))
    hit->object().send("Hit", Vec3{hit->point.x, hit->point.y, 0});
}

}  // namespace game
