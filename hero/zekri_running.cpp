// Running, gravity and the four kinds of jump.
#include "core/audio_player.h"
#include "hero/zekri_movement_script.h"
#include "level/moc_ngoi.h"

namespace game {

void ZekriMovementScript::runAndTurn() {
  if (!Btn_Left_bool && !Btn_Right_bool) {
    // He stops dead instead of gliding on; the vertical speed is kept.
    setVelocityX(0);
    stoping = true;
    return;
  }
  const float direction = arrowDirection();
  // Both arrows at once cancel out (1 - 1 = 0): he gets no kick and no push, and keeps the speed
  // he has.
  if (direction == 0) return;

  // The kick makes a turn or a start immediate; the force then speeds him up along the ground's slope.
  if (!WallTouch) {
    // With a `maxVelocity` of 9, the kick is 9 normally and 3 while transformed, swimming or
    // praying. At a wall there is neither kick nor turn, so he goes on facing away from it, as
    // wallJump needs.
    if (stoping || direction != facing())
      setVelocityX(direction * (isTransing || Swimming || Praying ? maxVelocity / 3 : maxVelocity));
    if (direction != facing()) face(direction > 0);
    stoping = false;
  }
  body->push(ZekriVisualRoot->right().xy() * (direction * PlayerSpeed * frameTime()));
}

// On the ground it is the contact code that holds him down, so he never slides down a slope.
void ZekriMovementScript::switchGravity() {
  // A dash, a slash and a rope flight set his course themselves, so gravity is off for them.
  // Ground and wall touched together leave it on.
  const float scale = dashing || chemming || duing || (IsGrounded && !WallTouch) ? 0 : gravityScalef;
  if (body->gravityScale() != scale) body->setGravityScale(scale);
}

void ZekriMovementScript::slideDownWall() {
  // Sets the speed and does not add to it, so the slide stays even: a gravity of -50 gives -0.5 in
  // each step.
  if (!IsGrounded && WallTouch) setVelocityY(worldGravity().y * 0.01f);
}

void ZekriMovementScript::rightInTheAir() {
  // The increment comes first, so steps on the ground or at a wall count too. After a reset to 0,
  // the first five steps do nothing.
  if (++UpInTheAir_Counter <= 5 || IsGrounded || WallTouch) return;
  // The twist works against the tilt and shrinks with it: a tilt of 0.1 in a frame of 0.02 s gives
  // 0.02 * 400 * -0.1 = -0.8.
  const float tiltTowardRight = -object().rotation().angle();
  body->twist(frameTime() * 400 * tiltTowardRight);
}

void ZekriMovementScript::holdJump() {
  if (!Btn_Jump_bool || JumpForceCount <= 0) return;
  setVelocityY(JumpForce);
  // The budget of 0.02 falls by 0.1 a second, so with steps of 0.02 s it lasts about ten steps.
  JumpForceCount -= 0.1f * frameTime();
}

void ZekriMovementScript::showSpeeds() {
  const Vec2 velocity = body->velocity();
  // A press sets the counter to 2, so two steps report no horizontal speed. Otherwise the value is
  // built from the whole velocity, vertical part included: (3, 4) gives 4 * 25 = 100.
  const bool justJumped = JustPressedSpace >= 1;
  if (justJumped) --JustPressedSpace;
  AnimatorController->setFloat("HorizontalSpeed", justJumped ? 0 : 4 * velocity.squaredLength());
  AnimatorController->setFloat("VerticalSpeed", !Btn_Jump_bool && IsGrounded ? 0 : velocity.y);
  AnimatorController->setBool("Grounded", IsGrounded);
  AnimatorController->setBool("Walled", WallTouch);
}

void ZekriMovementScript::Button_Jump_press() {
  const bool busy =
      dashing || chemming || Freezz || Checking || Swimming || Praying || Flying || duing || isHurt;
  if (busy && !allowToJump) return;

  JustPressedSpace = 2;
  Btn_Jump_bool = true;
  timeNgoi = now() - 0.3f;

  if (Sitting) {
    // The seat gets its message before the reference to it is dropped. The same press then goes on
    // to choose a jump below.
    if (mngoi) mngoi->object().send("An");
    setSeated(false);
    mngoi = nullptr;
  }

  if (IsGrounded) {
    groundJump();
  } else if (DoubleJump && !WallTouch) {
    // fullJump sets `j2` to 0 and allows one double jump, so the next press in the air takes the
    // other branch, and a third does nothing until something resets them.
    if (j2 == 2)
      fullJump();
    else if (DJ_available)
      doubleJump();
  }
  // In the grace after leaving a wall, an air jump may already have run in this press. wallJump
  // then clears its velocity and allows a double jump again.
  if ((WallTouch || walljump_count > 0) && !IsGrounded) wallJump();
}

// Holds the rise at `JumpForce` for 0.2 s (see holdJump).
void ZekriMovementScript::beginRise() {
  audioPlayer->JumpPlay();
  JumpForceCount = 0.02f;
}

void ZekriMovementScript::fullJump() {
  DJ_available = true;
  beginRise();
  showFlip(false);
  const Vec3 up = ZekriVisualRoot->up();
  // The sideways speed is kept and the old vertical speed is dropped, so a jump out of a fall
  // starts as fast as any other.
  body->setVelocity({body->velocity().x + up.x * JumpForce, up.y * JumpForce});
  JumpParticles_floor->emit(5);
  j2 = 0;
}

void ZekriMovementScript::groundJump() {
  AnimatorController->setBool("Jumping", true);
  fullJump();
  walljump_count = 0;
  resetCameraForJump();
}

void ZekriMovementScript::doubleJump() {
  DJ_available = false;
  beginRise();
  // With `tiLeLon` at 30, the draws 1 to 30 flip and 31 to 100 do not.
  if (tiLeLon >= randomInt(1, 100)) showFlip(true);
  setVelocityY(JumpForce);
  JumpParticles_doublejump->emit(5);
  dj2flag = true;
}

// A clinging hero faces away from the wall, so this pushes him off it.
void ZekriMovementScript::wallJump() {
  // Has to be tested before the grace is cleared below: no grace left means he jumped straight off
  // the wall.
  if (walljump_count <= 0) NoNeedForSafeJump_bool = true;
  showFlip(false);
  j2 = 0;
  walljump_count = 0;
  DJ_available = true;
  WallTouch = false;
  beginRise();
  JumpParticles_wall->emit(7);
  // Wipes out the slide or fall, so the push alone sets the sideways speed. The push has no upward
  // part; the rise comes from holdJump in the steps that follow.
  body->setVelocity({});
  body->push({facing() * JumpForce * 32, 0});
}

void ZekriMovementScript::showFlip(bool flipping) {
  DJing = flipping;
  AnimatorController->setBool("DJ", flipping);
}

Routine ZekriMovementScript::ResetDJ() {
  co_await waitSeconds(0.02f);
  showFlip(false);
}

}  // namespace game
