// A hatch that turns green and red by turns: only while green do stars crack and open it, or a blast.
#include "level/ham_lon.h"

#include "level/trigger_kit.h"
#include "platform/describe.h"

namespace game {

// A routine begun at start keeps flipping xanh, and both Hit and Exp act only while it is true.
// Two counted hits, or one Exp, lead to open, which removes the hatch.
ENUM(HamLon::LoaiCua, "XanhTruoc", "DoTruoc");

COMPONENT(HamLon) {
  FIELDS(loaicua, TimeHold, TimeNhay, CuaThong);
  REQUIRED(CuaHam);
  STATE(hp, anim, animCua, xanh);
  OPERATIONS(Hit, Exp);
}

std::string HamLon::problem() const {
  if (TimeHold <= 0) return "TimeHold: each colour must last more than 0 seconds";
  if (TimeNhay < 0 || TimeNhay > TimeHold) return "TimeNhay: the blinking must fit in TimeHold";
  return "";
}

void HamLon::onStart() {
  hp = 2;
  anim = object().get<AnimationMachine>();
  animCua = CuaHam->get<AnimationMachine>();
  xanh = loaicua == LoaiCua::XanhTruoc;
  animCua->setBool("Xanh", xanh);
  run(changeColours());
}

Routine HamLon::changeColours() {
  for (;;) {
    // The blinking is the end of each colour, not an addition to it: with TimeHold 5 and TimeNhay
    // 1, 4 steady seconds are followed by 1 blinking. xanh flips after that, so a blinking green
    // hatch can still be hit.
    co_await waitSeconds(TimeHold - TimeNhay);
    animCua->setBool("NhapNhay", true);
    co_await waitSeconds(TimeNhay);
    xanh = !xanh;
    animCua->setBool("NhapNhay", false);
    animCua->setBool("Xanh", xanh);
    animCua->fire("Chuyen");
  }
}

void HamLon::Hit() {
  if (!xanh) return;
  --hp;
  // From 2, the first hit leaves 1 and only cracks the hatch; the second opens it. A colour change
  // does not restore hp.
  if (hp == 1) {
    animCua->fire("Vo");
    return;
  }
  open();
}

void HamLon::Exp() {
  if (xanh) open();
}

void HamLon::open() {
  CuaHam->setActive(false);
  setArmed(object(), false);
  if (CuaThong) CuaThong->destroy();
  anim->fire("Hit");
}

}  // namespace game
