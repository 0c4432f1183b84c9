// The door of a pressure plate: it follows the plate, open while something heavy rests on it.
#pragma once

#include "core/game.h"

namespace game {

class CuaDaDeCua : public Component {
 public:
  float speed = 0;  // Units a second.
  Ref<Object> MovePosition;  // Where it is open.
  Vec3 StartPosition, EndPosition;
  bool OnTheMove = true;  // Closed, or closing; false: open, or opening.

  void onStart() override;
  void onStep() override;

  void Open() { OnTheMove = false; }
  void Close() { OnTheMove = true; }
};

}  // namespace game
