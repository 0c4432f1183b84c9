// Every level an artifact may be rolled into: its solution script, played with the artifact there,
// picks it up and still ends with all three stars.
#include <map>
#include <sstream>

#include "platform/store.h"
#include "tests/level/level_set.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using platform::joinText;

struct Candidate {
  int artifact, level;
};

void PrintTo(const Candidate& candidate, std::ostream* out) {
  *out << 'A' << candidate.artifact << " in b" << candidate.level;
}

// The lists of the artifact manager, which the menu rolls from once per install.
std::vector<Candidate> candidates() {
  const std::filesystem::path file =
      std::filesystem::path(ZEKRI_ASSETS) / "templates" / "level" / "artifact_manager.json";
  const Json lists = readJson(file).value("components", Json::object()).value("AtfManager", Json::object());
  std::vector<Candidate> found;
  for (int artifact = 1; artifact <= 8; ++artifact)
    for (const Json& level : lists.value(joinText('A', artifact), Json::array()))
      found.push_back({artifact, std::stoi(level.get<std::string>())});
  return found;
}

// Candidates whose script does not reach the artifact yet, and why. Each is still played: once its
// script finds the artifact, the test asks for it to leave this list.
const std::map<int, std::string> kNotReachedYet = {};

class ArtifactCandidateTest : public platform::LogTest, public testing::WithParamInterface<Candidate> {};

TEST_P(ArtifactCandidateTest, TheLevelsScriptFindsTheArtifactRolledIntoItAndEndsWithThreeStars) {
  const auto [artifact, number] = GetParam();
  const std::string level = joinText('b', number), name = joinText('A', artifact);
  const std::filesystem::path scene = std::filesystem::path(ZEKRI_ASSETS) / "scenes" / (level + ".json");
  const std::filesystem::path script =
      std::filesystem::path(ZEKRI_FIXTURES) / ".." / "levels" / (level + ".txt");
  if (!std::filesystem::exists(scene) || !std::filesystem::exists(script))
    GTEST_SKIP() << level << ", a candidate level of " << name << ", has no scene or no solution script yet";
  const std::optional<double> board = boardTime(script);
  ASSERT_TRUE(board) << script.native() << ": no \"# board: T\" line";

  // A save in which the roll put the artifact here, as the menu would have written it.
  const platform::TempFolder folder;
  const std::string save = folder.file("save.db");
  {
    platform::Store store(save);
    store.writeText(name, std::to_string(number));
    store.writeInt(name + "C", 0);
    ASSERT_TRUE(store.save());
  }
  const platform::ProgramResult run =
      platform::runCommand(joinText(ZEKRI_PROGRAM " --headless --save ", save, " --scene ", level,
                                    " --seconds ", *board + 0.3, " --dump-store --input ", script.native()));
  ASSERT_EQ(run.exitCode, 0) << level << ": " << run.err;
  EXPECT_EQ(complaints(run.err), "") << level << ": the log has errors";
  EXPECT_NE(run.err.find(name + " is hidden in this level"), run.err.npos)
      << level << ": the artifact is not placed";
  const Json store = Json::parse(run.out, nullptr, false);
  if (const auto known = kNotReachedYet.find(number); known != kNotReachedYet.end()) {
    ASSERT_NE(store.value(name + "C", 0), 1)
        << level << " finds " << name << " now: take it off kNotReachedYet";
    GTEST_SKIP() << level << " does not find " << name << " yet: " << known->second;
  }
  EXPECT_EQ(store.value(name + "C", 0), 1) << level << ": its script passes " << name << " by";
  EXPECT_EQ(store.value(std::to_string(number), -1), 3)
      << level << ": the script does not end with its three stars";
}

INSTANTIATE_TEST_SUITE_P(Lists, ArtifactCandidateTest, testing::ValuesIn(candidates()),
                         [](const testing::TestParamInfo<Candidate>& info) {
                           return joinText('A', info.param.artifact, "_b", info.param.level);
                         });

}  // namespace
}  // namespace game
