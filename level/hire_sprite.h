// A marker that is seen only while the level is being made: it hides its sprite when play starts.
#pragma once

#include "core/game.h"

namespace game {

class HireSprite : public Component {
 public:
  void onStart() override;
};

}  // namespace game
