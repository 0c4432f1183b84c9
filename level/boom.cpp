// The bomb.
#include "level/boom.h"

#include "core/effect_controller.h"
#include "enemies/common/enemy_kit.h"
#include "platform/describe.h"

namespace game {

COMPONENT(Boom) {
  FIELDS(ExplorRadius, timeExplor);
  OPERATIONS(Explor);
}

void Boom::onStart() {
  // The operation is called by its name, so this string must match the one listed in OPERATIONS.
  callAfter("Explor", timeExplor);
  EffectController::Instance()->BoomXi();
}

void Boom::Explor() {
  // Explor can also be called from outside, so a bomb already being destroyed must not blast
  // again.
  if (object().beingDestroyed()) return;
  kit::blast(object().position().xy(), ExplorRadius, {kit::KnockDownRing::Kind::OutsideBlastOrShielded, 0});
  object().destroy();
}

}  // namespace game
