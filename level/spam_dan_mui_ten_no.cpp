// The exploding arrow.
#include "level/spam_dan_mui_ten_no.h"

#include "core/effect_controller.h"
#include "enemies/common/enemy_kit.h"
#include "level/trap_kit.h"
#include "platform/describe.h"

namespace game {

// Flies and sticks like the plain arrow, but its hit also lights a fuse. The fuse and the sticking
// run side by side, so the arrow can ride on what it met until it blows up at CenterPos.
COMPONENT(SpamDanMuiTenNo) {
  REQUIRED(CenterPos);
  FIELDS(speed, layer, active, toe, timeExplor);
  STATE(ExplorRadius);
  OPERATIONS(BienMat, Dinh, Explor);
}

void SpamDanMuiTenNo::onStart() {
  EffectController::Instance()->BoomXi();
  object().destroy(kLifetime);
}

void SpamDanMuiTenNo::onFrame() {
  if (!active) return;
  if (traps::flyArrow(object(), speed, layer, toe)) {
    BienMat();
    run(Dinh());
  }
}

void SpamDanMuiTenNo::BienMat() {
  callAfter("Explor", timeExplor);
  // Set a little later than the blast, so the object is still there when the fuse runs out: with
  // timeExplor 1, the blast is due at 1 and this removal at 1.05.
  object().destroy(timeExplor + 0.05f);
}

Routine SpamDanMuiTenNo::Dinh() {
  co_await frameEnd();
  if (traps::stickArrow(object(), *CenterPos, layer)) active = false;
}

void SpamDanMuiTenNo::Explor() {
  kit::blast(CenterPos->position().xy(), ExplorRadius,
             {kit::KnockDownRing::Kind::OutsideBlastOrShielded, kRingShorterBy}, kit::BlastLook::Small);
  object().destroy();
}

}  // namespace game
