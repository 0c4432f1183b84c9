// Every level played through by its solution script, and soaked by a seeded random player.
#include <sstream>

#include "tests/level/level_set.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using platform::joinText;
using platform::runCommand;

// Under the sanitizers a run is some eight times slower: there each script is played once, and the
// release build checks that a second run is the same.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// Gives a copy of the first object with that name, or null. The copy is not const, so indexing a
// null result yields null members: a missing object fails the caller's comparison with true
// instead of stopping the test.
Json namedObject(const Json& dump, const std::string& name) {
  for (const Json& object : dump["objects"])
    if (object["name"] == name) return object;
  return Json();
}

struct Hub {
  std::string currentLevel, nextLevel;
  bool boss = false;
};

// Reads the scene file, not the dump, so the expected level names come from the data the run was
// started with. Fields that are absent become empty strings and false.
Hub hubOf(const std::filesystem::path& scene) {
  Hub hub;
  forEachObject(readJson(scene), [&](const Json& object, const std::string&) {
    if (object.value("template", "") != "core/hub") return;
    const Json log = object.value("components", Json::object()).value("MainEventsLog", Json::object());
    hub = {log.value("currentLevel", ""), log.value("nextLevel", ""), log.value("lvBoss", false)};
  });
  return hub;
}

// LogTest is already a fixture, so the parameter is added by WithParamInterface; TestWithParam
// would bring in a second testing::Test base.
class LevelSolutionTest : public platform::LogTest, public testing::WithParamInterface<LevelFile> {};

TEST_P(LevelSolutionTest, EndsOnTheFinishBoardWithItsStarsSavedTheSameWayEachTime) {
  const LevelFile& script = GetParam();
  const std::string level = "b" + std::to_string(script.number);
  const std::optional<double> board = boardTime(script.path);
  ASSERT_TRUE(board) << script.path.native() << ": no \"# board: T\" line, the game time by which its finish board shows";
  const std::filesystem::path scene = std::filesystem::path(ZEKRI_ASSETS) / "scenes" / (level + ".json");
  ASSERT_TRUE(std::filesystem::exists(scene)) << script.path.native() << ": no scene " << scene.native();

  // The run goes on 0.3 s past the dump, so the dump time lies inside it: with "# board: 41.5" the
  // state is dumped at 41.5 s and the run ends at 41.8 s.
  const std::string command = joinText(ZEKRI_PROGRAM " --headless --save :memory: --scene ", level, " --seconds ",
                                       *board + 0.3, " --dump-at ", *board, " --dump-store --input ", script.path.native());
  const platform::ProgramResult first = runCommand(command);
  // Must hold before the output is parsed, because a failed run may have printed no dump at all.
  ASSERT_EQ(first.exitCode, 0) << level << ": " << first.err;
  EXPECT_EQ(complaints(first.err), "") << level << ": the log has errors";
  if (!kSanitized) {
    // Compared inside EXPECT_TRUE, so a failure does not print both dumps in full.
    EXPECT_TRUE(runCommand(command).out == first.out) << level << ": the same script gives a different run";
  }

  // The order of the output matters: the scene's dump is the first line and the store's the
  // second. A line that is not JSON makes parse throw, which fails the test.
  std::istringstream lines(first.out);
  std::string sceneLine, storeLine;
  std::getline(lines, sceneLine), std::getline(lines, storeLine);
  const Json dump = Json::parse(sceneLine), store = Json::parse(storeLine);
  EXPECT_EQ(namedObject(dump, "FinishBoard")["active"], true)
      << level << ": the finish board is not shown at " << *board << " s, the time its script's header gives";
  EXPECT_EQ(namedObject(dump, "Hub")["components"]["MainEventsLog"]["levelFinished"], true) << level;

  const Hub hub = hubOf(scene);
  // A boss level has no scrolls, so it saves no stars of its own: what it saves is the next level open.
  if (!hub.boss) {
    // The default of -1 tells a level with no saved entry from one saved with 0 stars.
    const int stars = store.value(hub.currentLevel, -1);
    EXPECT_EQ(stars, 3) << level << ": the script ends with " << stars << " stars saved: it must pick up all three scrolls";
  }
  // An open level has an entry of 0 or more; 0 is enough, as it need not have been played. Where a
  // hub names its own level as the next, its own entry is the one looked up.
  if (!hub.nextLevel.empty()) {
    EXPECT_GE(store.value(hub.nextLevel, -1), 0) << level << ": the finish does not open level " << hub.nextLevel;
  }
}

// Driven by the scripts, so a scene without one gets no solution test; the soak below takes its
// levels from the scenes.
INSTANTIATE_TEST_SUITE_P(Scripts, LevelSolutionTest, testing::ValuesIn(levelScripts()), levelName);

// The dump's fields that are not finite numbers (dumped as "nan", "inf" or "-inf"), a few of them.
std::string nonFinite(const Json& dump) {
  std::string found;
  int count = 0;
  // Held in a std::function because a lambda cannot call itself by name while auto is still
  // deducing its type.
  const std::function<void(const Json&, const std::string&)> walk = [&](const Json& value, const std::string& at) {
    // Looks at strings, since JSON has no number for these values. count goes up only on a match,
    // as it stands last in the condition, and after the fifth match nothing more is added to the
    // text.
    if (value.is_string() && (value == "nan" || value == "inf" || value == "-inf") && ++count <= 5)
      found += at + " = " + value.get<std::string>() + '\n';
    if (value.is_object())
      for (const auto& [key, member] : value.items()) walk(member, at + "." + key);
    if (value.is_array())
      for (std::size_t i = 0; i < value.size(); ++i) walk(value[i], joinText(at, '[', i, ']'));
  };
  for (const Json& object : dump["objects"]) walk(object, object.value("path", "?"));
  return found;
}

class LevelSoakTest : public platform::LogTest, public testing::WithParamInterface<LevelFile> {};

TEST_P(LevelSoakTest, ThirtySecondsOfARandomPlayerLeaveNoErrorAndNoBrokenNumber) {
  const LevelFile& scene = GetParam();
  const std::string level = "b" + std::to_string(scene.number);
  // The level's number is the seed, so each level has its own input, and a failure can be played
  // again with the same command.
  const platform::ProgramResult run =
      runCommand(joinText(ZEKRI_PROGRAM " --headless --save :memory: --scene ", level, " --seconds 30 --dump-at 10,20,30",
                          " --random-input ", scene.number));
  ASSERT_EQ(run.exitCode, 0) << level << ": " << run.err;
  EXPECT_EQ(complaints(run.err), "") << level << ": the log has errors";
  std::istringstream dumps(run.out);
  int count = 0;
  // One dump a line, counted as they are read.
  for (std::string line; std::getline(dumps, line); ++count) {
    const Json dump = Json::parse(line);
    EXPECT_EQ(nonFinite(dump), "") << level << " at " << dump["t"] << " s";
  }
  // One dump each for 10, 20 and 30 s. Without this a run that printed nothing would pass, as the
  // loop body would never be entered.
  EXPECT_EQ(count, 3) << level;
}

INSTANTIATE_TEST_SUITE_P(Scenes, LevelSoakTest, testing::ValuesIn(levelScenes()), levelName);

}  // namespace
}  // namespace game
