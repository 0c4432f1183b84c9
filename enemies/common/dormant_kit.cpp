// Lying dormant, the quiet rise, waking and the knock-down ring of the dormant enemies.
#include "enemies/common/dormant_kit.h"

#include "core/effect_controller.h"
#include "hero/zekri_movement_script.h"

namespace game::kit {

// Takes an enemy out of the physics and brings it back: lieDormant fills `col2` with the object's
// shapes, and awaken needs that same list to switch them on again. The rise and the knock-down are
// separate calls that the enemy times itself.
void lieDormant(Object& self, const Ref<Body>& body, std::vector<Ref<Shape>>& col2) {
  if (body) body->setKind(Body::Kind::Kinematic);
  col2 = self.all<Shape>();
  for (const Ref<Shape>& shape : col2)
    if (shape) shape->setEnabled(false);
}

void beginQuietRise(Object& self, AnimationMachine& anim) {
  anim.fire("Len");
  const Vec3 at = self.position();
  if (const Ref<EffectController> board = EffectController::Instance()) board->ToeDat({at.x, at.y - 1});
}

void awaken(bool& awake, const Ref<Body>& body, std::span<const Ref<Shape>> col2) {
  awake = true;
  for (const Ref<Shape>& shape : col2)
    if (shape) shape->setEnabled(true);
  // The body turns dynamic last, when its shapes can already carry it.
  if (body) body->setKind(Body::Kind::Dynamic);
}

void knockDownHeroWithin(Vec2 centre, float radius, Layers layers) {
  const Ref<ZekriMovementScript> hero = ZekriMovementScript::Instance();
  if (!hero) return;
  // The hero is called once for each of his shapes in the circle.
  for (const Ref<Shape>& shape : shapesInCircle(centre, radius, layers))
    if (shape && shape->object().tag() == "Player") hero->NgaNgua(Vec3(centre));
}

}  // namespace game::kit
