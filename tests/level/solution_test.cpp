// The first level's solution script, replayed by the program itself. A change to b1 that moves the
// route means playing the script again: it is a list of timed key presses, one a line.
#include <nlohmann/json.hpp>

#include "tests/support/engine_test.h"

namespace platform {
namespace {

using SolutionTest = LogTest;

TEST_F(SolutionTest, TheFirstLevelsScriptEndsOnTheFinishBoardTheSameWayEachTime) {
  const std::string command = ZEKRI_PROGRAM " --headless --scene b1 --save :memory: --seconds 37 --dump-at 36.7 "
                                            "--input " ZEKRI_FIXTURES "/../levels/b1.txt";
  const ProgramResult first = runCommand(command);
  ASSERT_EQ(first.exitCode, 0) << first.err;
  EXPECT_TRUE(runCommand(command).out == first.out) << "the same input gives the same run";

  const Json dump = Json::parse(first.out);
  const auto named = [&](const std::string& name) {
    for (const Json& entry : dump["objects"])
      if (entry["name"] == name) return entry;
    return Json();
  };
  EXPECT_EQ(named("Checkpoint")["components"]["Checkpoint"]["action"], true);
  EXPECT_EQ(named("Plate")["components"]["CuaDaDeDaDe"]["activeed"], true);
  EXPECT_EQ(named("ExitGate")["components"]["CongChao"]["sended"], true);
  EXPECT_EQ(named("Hub")["components"]["MainEventsLog"]["levelFinished"], true);
  EXPECT_EQ(named("FinishBoard")["active"], true) << "the run ends on the finish board";
}

}  // namespace
}  // namespace platform
