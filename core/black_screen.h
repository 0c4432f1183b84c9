// The black screen's relay: its fade animation reaches the hub through these events.
#pragma once

#include "core/game.h"

namespace game {

class BlackScreen : public Component {
 public:
  void okmen();
  void okmenlv1(int i);
};

}  // namespace game
