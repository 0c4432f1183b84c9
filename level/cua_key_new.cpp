// The key door's handlers: the key-action button, the key spent and the lift.
#include "level/cua_key_new.h"

#include "core/main_events_log.h"
#include "level/gadget_kit.h"
#include "platform/describe.h"

namespace game {

// Entering the trigger binds the action button to this door, and leaving before it opens gives the
// button back. ActiveNow spends a key if the door needs one, releases the button and calls DoIt,
// which starts the animation. Once opened is set, entries and exits do nothing more.
ENUM(CuaKeyNew::LockEnum, "KoKhoa", "CoKhoa");
ENUM(CuaKeyNew::Loai, "up", "down", "mid");

COMPONENT(CuaKeyNew) {
  FIELDS(loaiKhoa, loaiCua);
  REQUIRED(Anim);
  STATE(mainEvent, opened, activeed);
  OPERATIONS(OpenRequest, ActiveNow, DoIt);
}

void CuaKeyNew::onStart() {
  opened = false;
  activeed = false;
  mainEvent = MainEventsLog::Instance();
}

void CuaKeyNew::onTriggerEnter(Shape& other) {
  if (!isHero(other) || opened || activeed) return;
  activeed = true;
  OpenRequest();
}

void CuaKeyNew::onTriggerExit(Shape& other) {
  if (!isHero(other) || opened || !activeed) return;
  activeed = false;
  releaseActionButton(*mainEvent, object());
}

void CuaKeyNew::OpenRequest() { mainEvent->ActiveInKey(object()); }

void CuaKeyNew::ActiveNow() {
  if (loaiKhoa == LockEnum::CoKhoa) {
    // This returns before the button is released or opened is set, so the door stays shut.
    if (mainEvent->key <= 0) return mainEvent->NoKey();
    mainEvent->XaKey();
  }
  releaseActionButton(*mainEvent, object());
  DoIt();
}

void CuaKeyNew::DoIt() {
  opened = true;
  static constexpr const char* kTriggers[] = {"Up", "Down", "Mid"};
  // The enum's value is the index, so kTriggers must keep the order of Loai: down is 1 and fires
  // "Down".
  Anim->fire(kTriggers[static_cast<int>(loaiCua)]);
}

}  // namespace game
