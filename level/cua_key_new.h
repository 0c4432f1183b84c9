// A key door: it binds the key-action button, and its animation lifts it out of the way.
#pragma once

#include "core/game.h"
#include "platform/animation.h"

namespace game {

class MainEventsLog;

class CuaKeyNew : public Component {
 public:
  enum class LockEnum { KoKhoa, CoKhoa };
  enum class Loai { up, down, mid };  // Which way it opens: the triggers "Up", "Down" and "Mid".

  LockEnum loaiKhoa = LockEnum::KoKhoa;
  Loai loaiCua = Loai::up;
  Ref<AnimationMachine> Anim;  // Its clips also switch the door's colliders off.
  Ref<MainEventsLog> mainEvent;
  bool opened = false, activeed = false;

  void onStart() override;
  void onTriggerEnter(Shape& other) override;
  void onTriggerExit(Shape& other) override;

  void OpenRequest();
  void ActiveNow();
  void DoIt();
};

}  // namespace game
