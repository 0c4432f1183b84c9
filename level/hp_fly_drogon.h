// A flying carrier that crosses the screen holding a life orb, and drops it when struck.
#pragma once

#include "core/game.h"

namespace game {

class HPFlyDrogon : public Component {
 public:
  float flySpeed = 0;
  Ref<Object> CucMau;  // The orb's template.
  Ref<Object> Pos;     // Where the orb is dropped.
  Ref<Object> Chin;    // The orb in its grip.
  Ref<Object> player;
  bool flyUp = false;
  bool dropped = false;

  void onStart() override;
  void onFrame() override;
  void Hit();
  void Hit2();
  void DashOver();

 private:
  void dropOrb();
};

}  // namespace game
