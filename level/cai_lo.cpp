// A breakable porcelain jar that may hold gold, a bomb or something special.
#include "level/cai_lo.h"

#include "core/effect_controller.h"
#include "core/main_events_log.h"
#include "platform/describe.h"

namespace game {

COMPONENT(CaiLo) {
  FIELDS(loai, special);
  STATE(gold, CoTien, broken);
  OPERATIONS(CapTien, Hit, Hit2, DashOver, Exp);
}

void CaiLo::onStart() {
  if (loai == LoaiChum::BinhThuong) MainEventsLog::Instance()->BinhRegester(&object());
}

void CaiLo::CapTien(int amount) {
  gold = amount;
  CoTien = true;
}

// A star shows its own impact.
void CaiLo::Hit() { breakOpen(false); }
void CaiLo::Hit2() { breakOpen(false); }
void CaiLo::DashOver() { breakOpen(true); }
void CaiLo::Exp() { breakOpen(true); }

void CaiLo::breakOpen(bool withEffect) {
  breakOnce(object(), broken, loai, special, CoTien, withEffect ? &EffectController::ToeSu : nullptr);
}

}  // namespace game
