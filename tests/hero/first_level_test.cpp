// The shipped scenes, played as a person would.
#include "level/checkpoint.h"
#include "level/cong_chao.h"
#include "level/cua_da_de_da_de.h"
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

TEST_F(ShippedScenesTest, TheFirstLevelCanBeCrossedToItsSeatAndItsExit) {
  frameSeconds = 1.0 / 120;
  // The hints on the way were seen in an earlier run, so they do not stop the game.
  for (const char* hint : {"hint_jump", "hint_slash"}) engine.store().writeInt(hint, 1);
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
  const Object& platform = object("Level/MovingPlatform");
  runSeconds(1.2);
  pickFirstPerk();

  // He stops to pray at the shrine, and runs on when the guide has spoken.
  keyDown(Key::Right);
  ASSERT_TRUE(runUntil([&] { return hero().Praying; }, 5));
  ASSERT_TRUE(runUntil([&] { return !hero().Praying; }, 10));
  runSeconds(0.1);
  keyUp(Key::Right);
  runFrames(1);

  // Over the hill and under the low ceiling; the crate is pushed to the step and climbed.
  keyDown(Key::Right);
  ASSERT_TRUE(runUntil([&] { return object("Level/Crate").position().x > 50.9; }, 15));
  EXPECT_TRUE(component<CuaDaDeDaDe>("Level/Plate").activeed) << "the crate holds the plate down";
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
  EXPECT_TRUE(component<Checkpoint>("Level/Checkpoint").action);

  // Off the tower and into the exit gate, which ends the level.
  keyDown(Key::Right);
  jump();
  EXPECT_TRUE(runUntil([&] { return component<CongChao>("Level/ExitGate").sended; }, 5))
      << testing::PrintToString(heroAt());
  EXPECT_TRUE(runUntil([&] { return hub().levelFinished; }, 1)) << testing::PrintToString(heroAt());
  EXPECT_TRUE(runUntil([&] { return hub().FinishCavas->switchedOn(); }, 5));
}

}  // namespace
}  // namespace game
