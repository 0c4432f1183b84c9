// The traps' shared steps: nearness, the jets' cycle and the arrows' flight.
#include "level/trap_kit.h"

#include "core/effect_controller.h"
#include "core/main_events_log.h"
#include "hero/zekri_movement_script.h"

namespace game::traps {

namespace {
// Holds the steps that traps share and keeps no state of its own: callers pass in their objects,
// timings and flags. The jet pair schedules methods by name on the caller, which lets a spray and
// its rest follow each other in turn. The arrow pair does one frame of flight and, after a hit,
// the sticking.
constexpr float kStickReach = 1;
constexpr float kStickForce = 8000;
}  // namespace

bool nearAlongX(float x, float heroX, float range) { return x >= heroX - range && x <= heroX + range; }

Ref<Object> heroByTag() { return findByTag("Player"); }

void startSpray(Component& jet, const Ref<Emitter>& part, float lag, float spray) {
  part->play();
  // Both delays count from now, not one after the other: with lag 0.5 and spray 3, "DocSatOn"
  // comes at 0.5 and "NgungPhun" at 3.
  jet.callAfter("DocSatOn", lag);
  jet.callAfter("NgungPhun", spray);
}

void endSpray(Component& jet, const Ref<Emitter>& part, float lag, float rest) {
  part->stop();
  jet.callAfter("DocSatOff", lag);
  jet.callAfter("phun", rest);
}

void setLethal(const Ref<Object>& docSat, bool on) { docSat->setActive(on); }

bool flyArrow(Object& arrow, float speed, Layers layer, bool& toe) {
  const Vec2 ahead = arrow.right().xy();
  const float stretch = speed * frameTime();
  bool ended = false;
  if (const std::optional<Hit> hit = castRay(arrow.position().xy(), ahead, stretch, layer)) {
    if (hit->tag() != "Player") {
      ended = true;
    } else if (const Ref<ZekriMovementScript> hero = ZekriMovementScript::Instance(); hero && !hero->BVed) {
      hit->object().send("ZekriBiTrapDam", Vec3(hit->point));
      ended = true;
    } else if (!toe) {
      // The flag belongs to the caller and so lasts between frames; without it, each frame whose
      // ray meets the shielded hero would spark again.
      toe = true;
      EffectController::Instance()->ToeLua(arrow.position().xy());
    }
  }
  // The move is made on the frame of a hit too, so the arrow goes the full stretch, past the point
  // of impact.
  arrow.moveBy(Vec3(ahead * stretch));
  return ended;
}

bool stickArrow(Object& arrow, const Object& centre, Layers layer) {
  const Vec2 ahead = arrow.right().xy();
  const std::optional<Hit> hit = castRay(centre.position().xy(), ahead, kStickReach, layer);
  if (!hit) return false;
  arrow.setParent(hit->object());
  // An object without a body still carries the arrow; it just isn't pushed.
  if (const Ref<Body> body = hit->shape->body()) body->push(ahead * kStickForce);
  return true;
}

}  // namespace game::traps
