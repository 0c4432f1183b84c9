// The bosses beaten by scripts of key presses, replayed by the program itself: from the wake to the
// boss finish's board. A change to a boss or his arena that moves the fight means playing it again.
#include <nlohmann/json.hpp>

#include "tests/support/engine_test.h"

namespace platform {
namespace {

using BossSolutionTest = LogTest;

TEST_F(BossSolutionTest, TheFirstBossFallsToTheScriptAndTheLevelEndsThroughTheBossFinish) {
  const std::string command = ZEKRI_PROGRAM " --headless --scene bosses --save :memory: --seconds 34 --dump-at 33.8 "
                                            "--input " ZEKRI_FIXTURES "/../levels/boss1.txt";
  const ProgramResult run = runCommand(command);
  ASSERT_EQ(run.exitCode, 0) << run.err;

  const Json dump = Json::parse(run.out);
  const auto named = [&](const std::string& name) {
    for (const Json& entry : dump["objects"])
      if (entry["name"] == name) return entry;
    return Json();
  };
  EXPECT_EQ(named("Boss1")["components"]["Boss1"]["EnemyDead"], true);
  EXPECT_EQ(named("Hub")["components"]["MainEventsLog"]["levelFinished"], true);
  EXPECT_EQ(named("FinishBoard")["active"], true) << "the run ends on the finish board";
}

// The third boss and the fire boss, each in a scene of his own. The fire boss's body is gone 5 s after
// his death, so only the finish is asked of his run.
TEST_F(BossSolutionTest, TheThirdBossAndTheFireBossFallToTheirScriptsAndTheirLevelsEnd) {
  struct Run {
    const char* scene;
    const char* seconds;
    const char* boss;  // Empty when the body is gone by then.
    const char* kind;
  };
  for (const Run& r : {Run{"boss3", "46", "Boss3", "Boss3"}, Run{"bossfire", "31", "", ""}}) {
    const std::string command = joinText(ZEKRI_PROGRAM " --headless --save :memory: --scene ", r.scene, " --seconds ",
                                         r.seconds, " --dump-at ", std::stof(r.seconds) - 0.2f,
                                         " --input " ZEKRI_FIXTURES "/../levels/", r.scene, ".txt");
    const ProgramResult run = runCommand(command);
    ASSERT_EQ(run.exitCode, 0) << r.scene << ": " << run.err;
    const Json dump = Json::parse(run.out);
    const auto named = [&](const std::string& name) {
      for (const Json& entry : dump["objects"])
        if (entry["name"] == name) return entry;
      return Json();
    };
    if (*r.boss) {
      EXPECT_EQ(named(r.boss)["components"][r.kind]["EnemyDead"], true) << r.scene;
    }
    EXPECT_EQ(named("Hub")["components"]["MainEventsLog"]["levelFinished"], true) << r.scene;
    EXPECT_EQ(named("FinishBoard")["active"], true) << r.scene << ": the run ends on the finish board";
  }
}

}  // namespace
}  // namespace platform
