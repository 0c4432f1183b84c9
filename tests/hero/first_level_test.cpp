// The shipped scenes, played as a person would.
#include "tests/support/level_test.h"

namespace game {
namespace {

using ShippedScenesTest = LevelTest;

TEST_F(ShippedScenesTest, EverySceneRunsWithoutComplaint) {
  for (const auto& file : std::filesystem::directory_iterator(ZEKRI_ASSETS "/scenes")) {
    open(file.path().stem());
    runSeconds(2);
    EXPECT_EQ(takeErrors(), "") << file.path();
  }
}

TEST_F(ShippedScenesTest, TheFirstLevelCanBeCrossedToItsSeat) {
  frameSeconds = 1.0 / 120;
  open("b1");
  auto reach = [&](float x) { return runUntil([&] { return heroAt().x > x; }); };
  auto land = [&] { return runUntil([&] { return hero().IsGrounded; }); };
  auto climbTo = [&](float ground) {
    for (int jumps = 0; jumps < 10 && !(hero().IsGrounded && heroAt().y > ground + 1); ++jumps) {
      jump();
      runSeconds(0.3);
      runUntil([&] { return hero().WallTouch || hero().IsGrounded; }, 2);
    }
  };
  const Object& platform = object("MovingPlatform");
  runSeconds(1.2);
  pickFirstPerk();

  // Over the hill and under the low ceiling; the crate is pushed to the step and climbed.
  keyDown(Key::Right);
  ASSERT_TRUE(runUntil([&] { return object("Crate").position().x > 50.9; }, 15));
  climbTo(3);
  ASSERT_TRUE(reach(58.5));

  keyUp(Key::Right);
  ASSERT_TRUE(land() && runUntil([&] { return platform.position().x < 62.6; }));
  keyDown(Key::Right);
  ASSERT_TRUE(reach(62.5));
  keyUp(Key::Right);
  ASSERT_TRUE(runUntil([&] { return platform.position().x > 75.4; }));
  keyDown(Key::Right);
  ASSERT_TRUE(reach(80));
  EXPECT_GT(heroAt().y, 3) << "he fell off the platform";

  // Down the slope and up the tower's wall.
  ASSERT_TRUE(reach(100));
  climbTo(14);
  EXPECT_TRUE(runUntil([&] { return hero().Sitting; }, 2)) << testing::PrintToString(heroAt());

  // Up from the seat and down the far side of the tower to the end of the level.
  jump();
  runSeconds(0.3);
  keyDown(Key::Right);
  EXPECT_TRUE(runUntil([&] { return hub().levelFinished; }, 5)) << testing::PrintToString(heroAt());
  EXPECT_TRUE(runUntil([&] { return hub().FinishCavas->switchedOn(); }, 5));
}

}  // namespace
}  // namespace game
