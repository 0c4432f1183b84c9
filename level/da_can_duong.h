// A rock in the way: stars and sword blows wear it down until it crumbles.
#pragma once

#include "core/game.h"
#include "platform/animation.h"

namespace game {

class DaCanDuong : public Component {
 public:
  Ref<AnimationMachine> anim;
  float hp = 0;     // Its strength.
  float hitP = 0;   // What one star takes off.
  float chemP = 0;  // What one sword blow takes off.
  bool isAlive = true;
  float timeController = 0;  // The next sword blow counts from then on.

  void Hit();
  void DashOver();
  std::string problem() const;

 private:
  void crumble();
};

}  // namespace game
