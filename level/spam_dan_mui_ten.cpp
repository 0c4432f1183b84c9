// The arrow.
#include "level/spam_dan_mui_ten.h"

#include "level/trap_kit.h"
#include "platform/describe.h"

namespace game {

// Flies an arrow by the shared flight step until that reports an end, then arms the removal and
// starts the sticking test, which runs once the frame is over.
COMPONENT(SpamDanMuiTen) {
  REQUIRED(CenterPos);
  FIELDS(speed, layer, active, toe);
  OPERATIONS(BienMat, Dinh);
}

void SpamDanMuiTen::onStart() { object().destroy(kLifetime); }

void SpamDanMuiTen::onFrame() {
  if (!active) return;
  if (traps::flyArrow(object(), speed, layer, toe)) {
    BienMat();
    run(Dinh());
  }
}

void SpamDanMuiTen::BienMat() { object().destroy(kGoneAfterHit); }

Routine SpamDanMuiTen::Dinh() {
  co_await frameEnd();
  // When nothing is in reach, active stays true and the arrow flies on.
  if (traps::stickArrow(object(), *CenterPos, layer)) active = false;
}

}  // namespace game
