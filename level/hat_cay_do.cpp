// The poison seed.
#include "level/hat_cay_do.h"

#include "core/effect_controller.h"
#include "platform/describe.h"
#include "platform/physics.h"

namespace game {

// Bursts the seed on a contact or when the timer set at start runs out, and sends "ZekriBiDinhDoc"
// to Player shapes within ExplorRadius.
COMPONENT(HatCayDo) {
  STATE(ExplorRadius);
  OPERATIONS(Explor);
}

void HatCayDo::onStart() { callAfter("Explor", kFuse); }

void HatCayDo::onContactBegin(const Contact&) { Explor(); }

void HatCayDo::Explor() {
  // Contact and timer both lead here, so a call after the burst must do nothing.
  if (object().beingDestroyed()) return;
  for (const Ref<Shape>& shape : shapesInCircle(object().position().xy(), ExplorRadius))
    if (shape && shape->object().tag() == "Player") shape->object().send("ZekriBiDinhDoc");
  EffectController::Instance()->BoomXanhNo(object().position().xy());
  object().destroy();
}

}  // namespace game
