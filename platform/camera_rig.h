// The camera's rig. Its three components sit on one object, and the Camera on a child of it:
//
//   {"name": "Rig",
//    "components": {
//      "CameraRig": {"target": "/Hero/CamTarget", "offset": [0, 1], "smoothnessX": 0.15},
//      "FollowWindow": {"rect": [0, 0.1, 0, 0.3]},
//      "CameraShake": {"presets": [{"strength": [0.2, 0.3], "frequency": 12, "seconds": 0.4}],
//                      "constantPresets": [{"strength": [0.1, 0.1], "frequency": 9}]}},
//    "children": [{"name": "Camera", "components": {"Camera": {}}}]}
#pragma once

#include <optional>
#include <vector>

#include "platform/object.h"
#include "platform/random.h"

namespace platform {

class Camera;

// The part of the view in which the target moves without the rig following.
class FollowWindow : public Component {
 public:
  // In shares of the view; x and y are the window's centre, measured from the view's centre.
  Rect rect;
};

// Jumps onto its target at the start and then follows it in physics steps.
class CameraRig : public Component {
 public:
  Ref<Object> target;
  Vec2 offset;  // Added to the target's position.
  // Seconds in which about two thirds of the lag are made up; 0 follows rigidly.
  float smoothnessX = 0.15f, smoothnessY = 0.15f;
  bool followsX = true, followsY = true;

  void onStart() override;
  void onStep() override;

 private:
  Rect windowInWorld() const;

  Ref<FollowWindow> window_;
  Ref<Camera> camera_;
};

struct ShakePreset {
  Vec2 strength;         // The farthest the view is thrown, in world units.
  float frequency = 12;  // Swings a second.
  float seconds = 0.5f;  // In which it dies away; a constant shake has no use for it.
};

// Displaces the camera's object, never the rig. While time is stopped the view stands at rest.
class CameraShake : public Component {
 public:
  std::vector<ShakePreset> presets, constantPresets;

  bool hasPreset(int number) const;
  // Different presets add up; one that is running starts over. A missing number is logged.
  void play(int number);
  void startConstant(int number);
  void stopConstant(float seconds);

  void onCreate() override;
  void onDisable() override;
  void onAnimate() override;
  std::string problem() const;

 private:
  friend struct CameraShakeDescription;

  struct Shake {
    int number;
    ShakePreset preset;
    Vec2 phase;       // In swings.
    float level = 1;  // Falls to 0 over the preset's seconds once it is `fading`.
    bool fading = true;

    Vec2 advance(float seconds);
  };

  std::optional<Shake> begin(const std::vector<ShakePreset>& list, int number);

  int lastPreset_ = -1;
  std::vector<Shake> running_;
  std::optional<Shake> constant_;
  RandomSequence random_;
  Ref<Object> view_;
  Vec3 rest_;
};

}  // namespace platform
