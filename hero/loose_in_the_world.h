// A holder that lets what hangs under the hero in his template live in the world instead.
#pragma once

#include "core/game.h"

namespace game {

// Leaves its parent for the top of the scene when it starts, keeping its place, so that what it holds
// (the hero's stars and after-images) no longer moves with him.
class LooseInTheWorld : public Component {
 public:
  void onStart() override;
};

}  // namespace game
