// Backgrounds that move with the camera. A root that takes 0.8 of the camera's motion scrolls at a
// fifth of the world's speed.
#pragma once

#include "core/game.h"

namespace game {

// Moves its own object after a target along x, and the backgrounds with it.
class CameraFollowTarget : public Component {
 public:
  Ref<Object> FollowTargetOBJ;
  float FollowSpeed = 0;
  std::vector<Ref<Object>> BackgroundROOTS;  // Six, the farthest first.

  void onStep() override;
  std::string problem() const;
};

// On the object that the camera rig moves.
class CameraParralax : public Component {
 public:
  std::vector<Ref<Object>> BackgroundROOTS;  // Six, the farthest first.
  float mulY = 0;                            // Scales the vertical share.
  Ref<Object> diChuyenIt;                    // Optional: the layer that moves least.
  Vec3 PositionBefore;

  void onStart() override;
  void onStep() override;
  std::string problem() const;
};

// Only marks an object as a camera target.
class CameraTarget : public Component {};

}  // namespace game
