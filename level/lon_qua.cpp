// A barrier that opens for as long as the hero dashes through it.
#include "level/lon_qua.h"

#include "hero/zekri_movement_script.h"
#include "platform/describe.h"

namespace game {

namespace {
constexpr float kOpenSeconds = 0.5f;
}

COMPONENT(LonQua) {
  STATE(coll, isLon);
  OPERATIONS(DashDown, Close);
}

void LonQua::onStart() {
  isLon = false;
  coll = object().get<Shape>();
}

void LonQua::onFrame() {
  const Ref<ZekriMovementScript> hero = ZekriMovementScript::Instance();
  if (!isLon && hero && hero->dashing) DashDown();
}

void LonQua::DashDown() {
  if (isLon) return;
  isLon = true;
  coll->setEnabled(false);
  callAfter("Close", kOpenSeconds);
}

void LonQua::Close() {
  isLon = false;
  coll->setEnabled(true);
}

}  // namespace game
