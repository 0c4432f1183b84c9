// The shuttle.
#include "level/enemy_on_ground.h"

#include "enemies/common/enemy_kit.h"
#include "platform/describe.h"

namespace game {

// Each step heads for the end that OnTheMove picks, and arriving there flips the flag and mirrors
// the object in x.
COMPONENT(EnemyOnGround) {
  REQUIRED(MovePosition);
  FIELDS(speed);
  STATE(StartPosition, EndPosition, OnTheMove);
}

void EnemyOnGround::onStart() {
  StartPosition = object().position();
  // The position is copied, so the far end stays put even if MovePosition moves later.
  EndPosition = MovePosition->position();
}

void EnemyOnGround::onStep() {
  kit::stepToward(object(), OnTheMove ? StartPosition : EndPosition, speed);
  const Vec2 at = object().position().xy();
  // The test is exact, so a step has to land on the end itself.
  const bool turns = OnTheMove ? at == StartPosition.xy() : at == EndPosition.xy();
  if (!turns) return;
  OnTheMove = !OnTheMove;
  const Vec3 scale = object().localScale();
  object().setLocalScale({-scale.x, scale.y, scale.z});
}

}  // namespace game
