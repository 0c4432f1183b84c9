// Following and shaking.
#include "platform/camera_rig.h"

#include "tests/support/engine_test.h"

namespace platform {
namespace {

using testing::HasSubstr;

class CameraRigTest : public EngineTest {
 protected:
  // The view is 10 high, so the window spans from 1 below the rig to 3 above it.
  void SetUp() override {
    // With an offset of 1 the rig belongs at x = 21. The camera sits on a child, so a shake can
    // move the view while the rig stays in place. In the window's rect, 0.1 of the height of 10
    // puts the middle 1 above the rig, and 0.4 makes it 4 high.
    openObjects(R"({"name": "hero", "position": [20, 5]},
      {"name": "rig", "position": [0, 0, -10], "components": {
        "CameraRig": {"target": "/hero", "offset": [1, 0], "smoothnessX": 0, "smoothnessY": 0},
        "FollowWindow": {"rect": [0, 0.1, 0, 0.4]},
        "CameraShake": {"presets": [{"strength": [0.1, 0.1], "seconds": 0.2}, {"strength": [1, 1], "seconds": 1}],
                        "constantPresets": [{"strength": [0.5, 0.5]}]}},
       "children": [{"name": "view", "components": {"Camera": {"halfHeight": 5}}}]})");
    runFrames(1);
  }
  CameraRig& rig() { return component<CameraRig>("rig"); }
  CameraShake& shake() { return component<CameraShake>("rig"); }
  Vec2 rigAfterMovingTo(Vec2 place, double seconds = Clock::kStep) {
    object("hero").setPosition(place);
    runSeconds(seconds);
    return object("rig").position().xy();
  }
  float farthestThrowWithin(double seconds) {
    float farthest = 0;
    // The condition is never met, so runUntil() goes through the whole time and serves to look at
    // the view after each frame.
    runUntil(
        [&] {
          farthest = std::max(farthest, object("rig/view").localPosition().length());
          return false;
        },
        seconds);
    return farthest;
  }
};

TEST_F(CameraRigTest, ItStartsOnTheTargetAndKeepsItInsideTheWindow) {
  EXPECT_EQ(object("rig").position(), Vec3(21, 5, -10));
  // 7.9 is 2.9 above the rig and inside the window, so y stays at 5. At 10 the rig rises to 10 - 3
  // = 7, and at 0 it sinks to 0 + 1 = 1. An empty window follows exactly.
  EXPECT_THAT(rigAfterMovingTo({22, 7.9f}), IsNear(Vec2(23, 5), 1e-4));
  EXPECT_THAT(rigAfterMovingTo({22, 10}), IsNear(Vec2(23, 7), 1e-4));
  EXPECT_THAT(rigAfterMovingTo({22, 0}), IsNear(Vec2(23, 1), 1e-4));
  component<FollowWindow>("rig").rect = {};
  EXPECT_THAT(rigAfterMovingTo({22, 0}), IsNear(Vec2(23, 0), 1e-4));
}

TEST_F(CameraRigTest, SmoothnessLagsAndASwitchedOffAxisStays) {
  rig().smoothnessX = 0.5f;
  rig().followsY = false;
  // The gap shrinks to 1/e in the smoothness time: from 21 towards 31, 0.5 s leave 10 / e = 3.68,
  // which gives 27.32.
  EXPECT_THAT(rigAfterMovingTo({30, 50}, 0.5), IsNear(Vec2(27.32f, 5), 0.01));
  rig().followsX = false;
  rig().followsY = true;
  EXPECT_THAT(rigAfterMovingTo({90, 50}, 0.5), IsNear(Vec2(27.32f, 47), 0.01));
  object("hero").destroy();
  runFrames(2);
}

TEST_F(CameraRigTest, APresetShakesOnlyTheViewAndComesToRest) {
  for (const int number : {0, 1}) {
    const ShakePreset preset = shake().presets[number];
    // Repeated plays must not add up: the farthest throw stays between half and one and a half
    // times the strength of a single one.
    for (int i = 0; i < 20; ++i) shake().play(number);
    EXPECT_NEAR(farthestThrowWithin(preset.seconds / 2), preset.strength.x, preset.strength.x / 2);
    EXPECT_EQ(object("rig").position(), Vec3(21, 5, -10));
    runSeconds(preset.seconds / 2 + 0.02);
    EXPECT_EQ(farthestThrowWithin(0.2), 0);
    EXPECT_EQ(*shake().fieldNamed<int>("lastPreset"), number);
  }
}

TEST_F(CameraRigTest, AConstantShakeRestsInAPauseAndEasesOut) {
  shake().startConstant(0);
  runSeconds(3);
  setTimeScale(0);
  // One frame brings the view to rest before the check that it stays there.
  runFrames(1);
  EXPECT_EQ(farthestThrowWithin(0.2), 0);
  setTimeScale(1);
  EXPECT_GT(farthestThrowWithin(0.2), 0.45);
  shake().stopConstant(0.3f);
  // 0.2 s into an ease of 0.3 s the throw must be below 0.25, half of the full 0.5, but not yet
  // gone. The next 0.12 s pass the end, after which the view rests exactly.
  runSeconds(0.2);
  EXPECT_NEAR(farthestThrowWithin(0.12), 0.13, 0.12);
  EXPECT_EQ(farthestThrowWithin(0.2), 0);
}

TEST_F(CameraRigTest, MissingPresetsAndAMisplacedCameraAreReported) {
  EXPECT_TRUE(shake().hasPreset(1));
  for (const int number : {-1, 2}) {
    EXPECT_FALSE(shake().hasPreset(number));
    shake().play(number);
    EXPECT_THAT(takeErrors(), HasSubstr("no preset"));
  }
  // A refused number is not recorded as the last preset.
  EXPECT_EQ(*shake().fieldNamed<int>("lastPreset"), -1);
  // Here the camera shares the shake's object instead of being its child, so opening must fail.
  EXPECT_FALSE(tryOpenObjects(R"({"name": "rig", "components": {"Camera": {}, "CameraShake": {}}})"));
  EXPECT_THAT(takeErrors(), HasSubstr("child"));
}

}  // namespace
}  // namespace platform
