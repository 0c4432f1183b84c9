// A platform that shuttles in a straight line between where it starts and a far end.
#pragma once

#include "core/game.h"

namespace game {

class MovingPlatform : public Component {
 public:
  float speed = 0;  // Units a second.
  Ref<Object> MovePosition;  // The far end.
  Vec3 StartPosition, EndPosition;
  bool OnTheMove = false;  // Heading back.

  void onStart() override;
  void onStep() override;
  std::string problem() const;
};

}  // namespace game
