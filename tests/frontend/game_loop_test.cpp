// The whole game loop, played by the program from a fresh save: boot, menu, the first level, its
// finish, and back to the map, with the progress kept in the save file.
#include <nlohmann/json.hpp>

#include "tests/support/engine_test.h"

namespace platform {
namespace {

using GameLoopTest = LogTest;

TEST_F(GameLoopTest, AFreshStartReachesTheMapPlaysTheFirstLevelAndComesBackWithTheNextOneOpen) {
  TempFolder folder;
  const std::string save = folder.file("save.db");
  const std::string command = std::string(ZEKRI_PROGRAM) + " --headless --save " + save +
                              " --seconds 41 --dump-at 40.9 --dump-store --input " ZEKRI_FIXTURES "/../levels/loop.txt";
  const ProgramResult run = runCommand(command);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::istringstream lines(run.out);
  std::string sceneLine, storeLine;
  std::getline(lines, sceneLine);
  std::getline(lines, storeLine);
  const Json scene = Json::parse(sceneLine), saved = Json::parse(storeLine);
  EXPECT_EQ(scene["scene"], "Select");
  EXPECT_EQ(saved["npa"], 1);
  EXPECT_EQ(saved["1"], 3) << "the three stars of the three scrolls are kept";
  EXPECT_EQ(saved["2"], 0) << "the next level is open";
  EXPECT_EQ(saved["3"], -1);

  // A second start from that save finds the same progress.
  const ProgramResult again =
      runCommand(std::string(ZEKRI_PROGRAM) + " --headless --save " + save + " --seconds 0.5 --dump-store");
  ASSERT_EQ(again.exitCode, 0) << again.err;
  const Json kept = Json::parse(again.out);
  EXPECT_EQ(kept["2"], 0);
  EXPECT_EQ(kept["npa"], 1);
}

}  // namespace
}  // namespace platform
