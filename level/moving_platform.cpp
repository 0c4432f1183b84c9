// A platform that shuttles in a straight line between where it starts and a far end.
#include "level/moving_platform.h"

#include "level/gadget_kit.h"
#include "platform/describe.h"

namespace game {

COMPONENT(MovingPlatform) {
  FIELDS(speed);
  REQUIRED(MovePosition);
  STATE(StartPosition, EndPosition, OnTheMove);
}

std::string MovingPlatform::problem() const { return speed < 0 ? "speed: it cannot be below 0" : ""; }

void MovingPlatform::onStart() {
  StartPosition = object().position();
  EndPosition = MovePosition->position();
}

void MovingPlatform::onStep() {
  const Vec3 goal = OnTheMove ? StartPosition : EndPosition;
  object().setPosition(stepToward(object().position(), goal, speed * frameTime()));

  const Vec2 at = object().position().xy();
  if (at == EndPosition.xy() && !OnTheMove)
    OnTheMove = true;
  else if (at == StartPosition.xy() && OnTheMove)
    OnTheMove = false;
}

}  // namespace game
