// The bamboo levels' solution scripts, replayed by the program: each ends on the finish board with the
// three scrolls, the same way every run. A script's header names the time its board shows ("# board: T").
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>

#include "tests/support/engine_test.h"

namespace platform {
namespace {

using BambooSolutionTest = LogTest;

std::string scriptOf(const std::string& level) { return ZEKRI_FIXTURES "/../levels/" + level + ".txt"; }

// The time in the script's "# board: T" line, or a negative one when it has none.
double boardTime(const std::string& script) {
  std::ifstream file(script);
  const std::regex header(R"(^# board: ([0-9.]+)\s*$)");
  std::smatch match;
  for (std::string line; std::getline(file, line);)
    if (std::regex_match(line, match, header)) return std::stod(match[1]);
  return -1;
}

TEST_F(BambooSolutionTest, EachScriptEndsOnTheFinishBoardWithThreeScrollsTheSameWayEachTime) {
  for (const std::string level : {"b2", "b3", "b4", "b5", "b6", "b7", "b8", "b9", "b11", "b12"}) {
    SCOPED_TRACE(level);
    const double board = boardTime(scriptOf(level));
    ASSERT_GT(board, 0) << "no \"# board: T\" line in " << scriptOf(level);
    const std::string command = ZEKRI_PROGRAM " --headless --scene " + level + " --save :memory: --seconds " +
                                std::to_string(board + 0.3) + " --dump-at " + std::to_string(board) +
                                " --input " + scriptOf(level);
    const ProgramResult first = runCommand(command);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_TRUE(runCommand(command).out == first.out) << "the same input gives the same run";

    const Json dump = Json::parse(first.out);
    const auto named = [&](const std::string& name) {
      for (const Json& entry : dump["objects"])
        if (entry["name"] == name) return entry;
      return Json();
    };
    const Json hub = named("Hub")["components"]["MainEventsLog"];
    EXPECT_EQ(hub["currentLevel"], level.substr(1));
    EXPECT_EQ(hub["newScroll"], 3) << "all three scrolls";
    EXPECT_EQ(hub["levelFinished"], true);
    EXPECT_EQ(named("Checkpoint")["components"]["Checkpoint"]["action"], true) << "the run passes the checkpoint";
    EXPECT_EQ(named("FinishBoard")["active"], true) << "the run ends on the finish board";
  }
}

}  // namespace
}  // namespace platform
