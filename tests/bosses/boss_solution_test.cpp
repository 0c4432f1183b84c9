// The first boss beaten by a script of key presses, replayed by the program itself: from the wake to
// the boss finish's board. A change to the boss or his arena that moves the fight means playing it again.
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

}  // namespace
}  // namespace platform
