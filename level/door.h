// A door opened with the action button, locked or not, once or many times.
#pragma once

#include "core/game.h"
#include "platform/animation.h"
#include "platform/physics.h"

namespace game {

class MainEventsLog;

class Door : public Component {
 public:
  // The colour of a lock is only its look: every lock takes the one shared key count.
  enum class LockEnum { KoKhoa, KhoaXanh, KhoaDo, KhoaTim, KhoaVang };
  enum class DoorEnum { Dung1Lan, DungNhieuLan };

  LockEnum loaiKhoa = LockEnum::KoKhoa;
  DoorEnum loaiCua = DoorEnum::Dung1Lan;
  float Delay = 0;      // From opening until `coll` goes.
  float delayBung = 0;  // From opening until the lock bursts.
  Ref<AnimationMachine> Anim;
  Ref<Shape> coll;       // What blocks the way.
  Ref<Object> KhoaBung;  // The lock-burst effect, copied.
  Ref<Object> BungPos;
  Ref<MainEventsLog> mainEvent;
  bool opened = false;
  bool activeed = false;  // The hero is inside and the action button is bound to this door.
  bool cleared = false;   // `coll` is gone for good.

  void onStart() override;
  void onStep() override;
  void onTriggerEnter(Shape& other) override;
  void onTriggerExit(Shape& other) override;

  void OpenRequest();
  void ActiveNow();
  void DoIt();
  void BungKhoa();
  void RemoveCollider();
};

}  // namespace game
