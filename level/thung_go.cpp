// A breakable wooden crate that may hold gold, a bomb or something special.
#include "level/thung_go.h"

#include "core/effect_controller.h"
#include "core/main_events_log.h"
#include "platform/describe.h"

namespace game {

COMPONENT(ThungGo) {
  FIELDS(loai, special);
  STATE(gold, CoTien, broken);
  OPERATIONS(CapTien, Hit, Hit2, DashOver, Exp);
}

void ThungGo::onStart() {
  if (loai == LoaiChum::BinhThuong) MainEventsLog::Instance()->BinhRegester(&object());
}

void ThungGo::CapTien(int amount) {
  gold = amount;
  CoTien = true;
}

// A star shows its own impact.
void ThungGo::Hit() { breakOpen(false); }
void ThungGo::Hit2() { breakOpen(false); }
void ThungGo::DashOver() { breakOpen(true); }
void ThungGo::Exp() { breakOpen(true); }

void ThungGo::breakOpen(bool withEffect) {
  breakOnce(object(), broken, loai, special, CoTien, withEffect ? &EffectController::ToeThungGo : nullptr);
}

}  // namespace game
