// An arrow turret: it shoots the hero dead when he crosses its line of fire, until a star wrecks it.
#pragma once

#include "core/game.h"
#include "platform/animation.h"
#include "platform/physics.h"
#include "platform/sound.h"

namespace game {

class BanTen : public Component {
 public:
  Ref<Object> startPoint, endPoint;  // The line of fire runs from the first toward the second.
  float maxDistance = 0;             // Its length.
  float cooldown = 0;                // Before it can fire again.
  Ref<Speaker> audioS;
  Sound fireA, readyA, dieA;  // The shot, the bow drawn, the wreck.
  Vec2 dir;
  bool waiting = false;  // Armed, watching the line.
  bool alive = false;
  Ref<AnimationMachine> anim;  // Triggers "ban" and "die".
  Layers layer;                // What the line can hit.
  Ref<Object> maufun;          // The wreck.
  Ref<Object> player;
  Ref<Object> muiTen, mauFi;  // Authored, unused.

  void onStart() override;
  void onFrame() override;
  void ReadyToFire();
  void FireOneShot();
  void Hit(Vec2 point);
  void die(Vec2 p);

 private:
  std::optional<platform::Hit> heroOnLine() const;
  Routine rearm();
};

}  // namespace game
