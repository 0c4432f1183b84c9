// A shuttle: walks its object back and forth between where it starts and a far point, turning at each end.
#pragma once

#include "core/game.h"

namespace game {

class EnemyOnGround : public Component {
 public:
  float speed = 0;           // Units a second.
  Ref<Object> MovePosition;  // The far end.
  Vec3 StartPosition, EndPosition;
  bool OnTheMove = false;  // False: heading for the far end; true: heading back.

  void onStart() override;
  void onStep() override;
};

}  // namespace game
