// How the hero steers the camera's target and its follow window.
#include "hero/zekri_movement_script.h"

namespace game {

// The hero's state picks a goal for the camera's target, which eases towards it, and some states
// also shrink the follow window. computeCameraOffsets has to run first, while the target is still
// at its authored place, because the goals ahead, above and below are derived from it, with a
// mirrored set for looking left. resetCameraForJump undoes the changes of height and window.
void ZekriMovementScript::computeCameraOffsets() {
  const Vec3 up{0, 3, 0}, down{0, -5, 0};
  camTargetStartPos = camTarget->localPosition();
  camTargetStartUpPos = camTargetStartPos + up;
  camTargetStartDownPos = camTargetStartPos + down;
  camTargetStartIventPos = {-camTargetStartPos.x, camTargetStartPos.y, 0};
  camTargetStartIventUpPos = camTargetStartIventPos + up;
  camTargetStartIventDownPos = camTargetStartIventPos + down;
}

void ZekriMovementScript::steerCamera() {
  const Vec3 ahead = PlayerLooksRight ? camTargetStartPos : camTargetStartIventPos;
  // The first state that fits wins, so death overrides even a fixed camera. It alone sets the
  // position outright, without easing.
  if (isDieing) {
    camTarget->setPosition(diePos);
  } else if (camfixed) {
    moveCameraTarget(ahead, timeToMoveTarget);
    narrowCameraWindow(0.15f);
  } else if (IsGrounded && (Swimming || Praying)) {
    moveCameraTarget(Swimming || PlayerLooksRight ? zeroUP : Vec3{}, timeToMoveTarget);
    narrowCameraWindow(0);
  } else if (IsGrounded) {
    // Just after landing the goal stays level, so a short touch of the ground does not swing the
    // view: at 0.3 s a sitting hero already lowers it, while a standing one raises it only after
    // 0.5 s.
    const float sinceLanding = now() - timeTiepDat;
    Vec3 goal = ahead;
    if (Sitting && sinceLanding > 0.2f)
      goal = PlayerLooksRight ? camTargetStartDownPos : camTargetStartIventDownPos;
    if (!Sitting && sinceLanding > 0.5f)
      goal = PlayerLooksRight ? camTargetStartUpPos : camTargetStartIventUpPos;
    moveCameraTarget(goal, 2.5f);
  } else if (WallTouch || Flying) {
    moveCameraTarget(WallTouch ? ahead : Vec3{}, timeToMoveTarget);
    narrowCameraWindow(0);
  } else {
    moveCameraTarget(ahead, timeToMoveTarget);
  }
}

void ZekriMovementScript::moveCameraTarget(Vec3 goal, float rate) {
  // The step is a share of the remaining way: rate 2.5 at 0.02 s covers 5 percent, so the target
  // slows as it arrives.
  camTarget->setLocalPosition(blend(camTarget->localPosition(), goal, rate * frameTime()));
}

// A narrow window makes the rig follow closely, until the next ground jump restores it.
void ZekriMovementScript::narrowCameraWindow(float height) {
  Rect& window = winCam->rect;
  const float share = 2 * frameTime();
  // x and width drop to 0 at once; only y and height ease.
  window = {0, blend(window.y, 0.f, share), 0, blend(window.height, height, share)};
}

void ZekriMovementScript::resetCameraForJump() {
  camTarget->setLocalPosition({camTarget->localPosition().x, camTargetStartPos.y, 0});
  // A fixed camera keeps its narrow window, which steerCamera would shrink again anyway.
  if (!camfixed) winCam->rect = {0, winYOrigin, 0, winHOrigin};
}

}  // namespace game
