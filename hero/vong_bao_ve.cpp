// The shield ring: shown for a time, following the hero, and taken down with a flash.
#include "hero/vong_bao_ve.h"

#include "core/effect_controller.h"
#include "hero/zekri_movement_script.h"
#include "platform/describe.h"

namespace game {

COMPONENT(VongBaoVe) {
  REQUIRED(particleCyrcle);
  STATE(timeBV, player, remove);
  OPERATIONS(BV, playerDie);
}

void VongBaoVe::onStart() {
  remove = false;
  timeBV = now() - 1;
  player = ZekriMovementScript::Instance();
}

void VongBaoVe::BV(float t) {
  timeBV = now() + t;
  remove = false;
  object().setPosition(player->object().position());
  particleCyrcle->play();
}

void VongBaoVe::playerDie() { timeBV = now() - 1; }

void VongBaoVe::onStep() {
  if (timeBV > now()) {
    // On a rope it should follow the point on his body that the rope holds; there is no rope flight yet.
    object().setPosition(player->object().position());
  } else if (!remove) {
    remove = true;
    playAt(*EffectController::Instance()->LightParticle, object().position());
    object().setPosition({100, 100, 0});
    particleCyrcle->stop();
  }
}

}  // namespace game
