// The door's handlers: the action button, the lock, the opening and its burst lock.
#include "level/door.h"

#include "core/main_events_log.h"
#include "level/gadget_kit.h"
#include "platform/describe.h"

namespace game {

ENUM(Door::LockEnum, "KoKhoa", "KhoaXanh", "KhoaDo", "KhoaTim", "KhoaVang");
ENUM(Door::DoorEnum, "Dung1Lan", "DungNhieuLan");

COMPONENT(Door) {
  FIELDS(loaiKhoa, loaiCua, Delay, delayBung, KhoaBung, BungPos);
  REQUIRED(Anim, coll);
  STATE(mainEvent, opened, activeed, cleared);
  OPERATIONS(OpenRequest, ActiveNow, DoIt, BungKhoa, RemoveCollider);
}

void Door::onStart() {
  opened = false;
  activeed = false;
  if (Ref<Object> hub = findByTag("MainEventLog")) mainEvent = hub->get<MainEventsLog>();
}

void Door::onStep() {
  if (cleared) keepShapeOff(coll);
}

void Door::onTriggerEnter(Shape& other) {
  if (!isHero(other) || opened || activeed) return;
  activeed = true;
  OpenRequest();
}

// Leaving a many-use door after it opened gives the button back too, so that the attack button
// works again away from it.
void Door::onTriggerExit(Shape& other) {
  if (!isHero(other) || !activeed) return;
  if (opened && loaiCua == DoorEnum::Dung1Lan) return;
  activeed = false;
  releaseActionButton(*mainEvent, object());
}

void Door::OpenRequest() { mainEvent->ActiveIn(object()); }

void Door::ActiveNow() {
  if (loaiKhoa != LockEnum::KoKhoa) {
    if (mainEvent->key <= 0) return mainEvent->NoKey();
    mainEvent->XaKey();
  }
  if (loaiCua == DoorEnum::Dung1Lan) {
    releaseActionButton(*mainEvent, object());
    disableOwnShape(object());
  }
  DoIt();
}

void Door::DoIt() {
  opened = true;
  Anim->fire("Open");
  callAfter("BungKhoa", delayBung);
  callAfter("RemoveCollider", Delay);
}

void Door::BungKhoa() {
  if (!KhoaBung || !BungPos) return;
  copyObject(*KhoaBung, BungPos->position()).destroy(6);
}

void Door::RemoveCollider() {
  cleared = true;
  coll->setEnabled(false);
}

}  // namespace game
