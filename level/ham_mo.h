// A crypt door that blows crack and break.
#pragma once

#include "core/game.h"
#include "platform/animation.h"
#include "platform/drawing.h"

namespace game {

class HamMo : public Component {
 public:
  Sprite cuaHam1;          // The cracked door.
  Ref<SpriteView> CuaHam;  // The door.
  Ref<Object> CuaThong;    // What the broken door opens.
  int hp = 3;
  Ref<AnimationMachine> anim;

  void onStart() override;
  void Hit();
  void Hit2();
  void Exp();

 private:
  void breakDoor();
};

}  // namespace game
