// The "soldiers" scene's stand-in for the hero's weapons, so that soldiers can be fought before he has any.
#pragma once

#include "core/game.h"
#include "platform/ui.h"

namespace game {

// S throws a star ahead; W picks the next move and D makes it at the soldier in front of the hero.
class SoldierShowcase : public Component {
 public:
  enum class Move { Slash, Dash, GoldenStar, Stun, Bomb, WitchShield, Disguise };

  std::vector<Move> moves;
  Ref<UiLabel> caption;
  float reach = 1.6f;  // Of the slash and the dash.
  int chosen = 0;

  void onFrame() override;

 private:
  void show();
  void make(Move move);
};

}  // namespace game
