// For the props showcase, until the hero fights: keys that send the hero's hit messages to what is ahead.
#pragma once

#include "core/game.h"

namespace game {

// S slashes ("DashOver" close ahead), D dashes ("DashDown" and "DashOver" a little further), W throws a
// star ("Hit" at the first thing along his facing).
class BreakerShowcase : public Component {
 public:
  Ref<Object> hero;
  float slashReach = 1.6f, dashReach = 3.5f, starReach = 14;

  void onFrame() override;

 private:
  void strikeAhead(float reach, std::initializer_list<const char*> messages);
  void throwStar();
  float facing() const;
};

}  // namespace game
