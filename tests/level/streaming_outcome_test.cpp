// Streaming changes what a frame costs, never what happens: the streamed levels' scripts with it and without.
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

#include "tests/level/level_set.h"
#include "tests/support/engine_test.h"

namespace platform {
namespace {

using Json = nlohmann::json;

// A streamed level and when the game is dumped on the way; it is dumped again on its finish board, at the
// time its script's header gives. With `whole`, everything but the streamer must match; else the hero, the
// hub and the finish.
struct StreamedRun {
  const char* level;
  // Kept as text because it is pasted into the command line as it stands.
  const char* midway;
  bool whole;
};

class StreamingOutcomeTest : public LogTest, public testing::WithParamInterface<StreamedRun> {};

// The assets with the level's streamer switched off.
std::string unstreamedAssets(const TempFolder& folder, const std::string& level) {
  namespace fs = std::filesystem;
  // The whole asset tree is copied into the temporary folder and one scene is edited there, so the
  // real assets stay as they are. The caller's TempFolder has to outlive the run that reads the
  // copy.
  const fs::path copy = folder.file("assets");
  fs::copy(ZEKRI_ASSETS, copy, fs::copy_options::recursive);
  const fs::path file = copy / "scenes" / (level + ".json");
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  std::string scene = text.str();
  // The search is textual, so the scene must hold the key, colon, single space and brace exactly
  // like this. The new field goes right behind the brace, and its trailing comma relies on another
  // field following.
  const std::string streamer = R"("SegmentRegionAll2D": {)";
  const std::size_t at = scene.find(streamer);
  // An ASSERT cannot be used in a function that returns a value, so the insertion below is guarded
  // by its own test.
  EXPECT_NE(at, std::string::npos) << level << " streams";
  if (at != std::string::npos) scene.insert(at + streamer.size(), R"("enabled": false, )");
  // The unnamed stream is closed at the end of this statement, so the scene is fully written
  // before the path is returned.
  std::ofstream(file) << scene;
  return copy;
}

TEST_P(StreamingOutcomeTest, TheLevelsScriptEndsTheSameWithStreamingAndWithout) {
  const StreamedRun& level = GetParam();
  const TempFolder folder;
  const std::string script = std::string(ZEKRI_FIXTURES "/../levels/") + level.level + ".txt";
  const std::optional<double> board = game::boardTime(script);
  ASSERT_TRUE(board) << script << ": no \"# board: T\" line";
  // The run lasts 0.3 s beyond the board time so that the second dump still falls within it. Both
  // runs share this text and differ only in --assets.
  const std::string run = std::string(ZEKRI_PROGRAM " --headless --save :memory: --scene ") + level.level +
                          " --seconds " + std::to_string(*board + 0.3) + " --dump-at " + level.midway + "," +
                          std::to_string(*board) + " --input " + script;
  const ProgramResult streamed = runCommand(run);
  const ProgramResult whole = runCommand(run + " --assets " + unstreamedAssets(folder, level.level));
  ASSERT_EQ(streamed.exitCode, 0) << streamed.err;
  ASSERT_EQ(whole.exitCode, 0) << whole.err;

  std::istringstream streamedLines(streamed.out), wholeLines(whole.out);
  std::string a, b;
  int dumps = 0;
  bool finished = false;
  // Each dump is one line of output, and the two runs are read in step. The loop ends with the
  // shorter output, so the count of dumps is checked afterwards.
  while (std::getline(streamedLines, a) && std::getline(wholeLines, b)) {
    ++dumps;
    Json withStreaming = Json::parse(a), without = Json::parse(b);
    auto find = [](const Json& dump, const std::string& component) {
      for (const Json& entry : dump["objects"])
        if (entry["components"].contains(component)) return entry;
      return Json();
    };
    for (const char* part : {"ZekriMovementScript", "MainEventsLog"}) {
      SCOPED_TRACE(part);
      // Without this check, a component absent from both dumps would compare as null with null and
      // pass.
      ASSERT_FALSE(find(withStreaming, part).is_null());
      EXPECT_EQ(find(withStreaming, part), find(without, part));
    }
    auto named = [](const Json& dump, const std::string& name) {
      for (const Json& entry : dump["objects"])
        if (entry["name"] == name) return entry;
      return Json();
    };
    EXPECT_EQ(named(withStreaming, "FinishBoard"), named(without, "FinishBoard")) << "dump " << dumps;
    // Overwritten by each dump, so what remains after the loop is the state in the last one.
    finished = named(withStreaming, "FinishBoard")["active"] == true;
    // Makes sure that the edited scene took effect; otherwise two streamed runs would be compared
    // with each other.
    EXPECT_EQ(find(withStreaming, "SegmentRegionAll2D")["components"]["SegmentRegionAll2D"]["enabled"], true);
    EXPECT_EQ(find(without, "SegmentRegionAll2D")["components"]["SegmentRegionAll2D"]["enabled"], false);
    // For a whole match, everything else too, but for the streamer itself.
    for (Json* dump : {&withStreaming, &without})
      for (Json& entry : (*dump)["objects"])
        if (entry["path"] == "Streaming") entry = nullptr;
    // The Streaming entry has been set to null in both dumps and not erased, so the other objects
    // keep their places in the list.
    if (level.whole) {
      EXPECT_TRUE(withStreaming == without) << "dump " << dumps;
    }
  }
  EXPECT_EQ(dumps, 2);
  EXPECT_TRUE(finished) << level.level << ": the run ends on the finish board";
}

INSTANTIATE_TEST_SUITE_P(Levels, StreamingOutcomeTest,
                         testing::Values(StreamedRun{"b1", "20", true}, StreamedRun{"b26", "20", true},
                                         StreamedRun{"b27", "20", true}, StreamedRun{"b28", "20", true},
                                         StreamedRun{"b29", "20", true}, StreamedRun{"b36", "20", true},
                                         StreamedRun{"b37", "20", true}, StreamedRun{"b38", "20", true},
                                         StreamedRun{"b39", "40", true}),
                         [](const testing::TestParamInfo<StreamedRun>& info) { return std::string(info.param.level); });

}  // namespace
}  // namespace platform
