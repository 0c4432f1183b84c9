// Streaming changes what a frame costs, never what happens: the first level's script with it and without.
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

#include "tests/support/engine_test.h"

namespace platform {
namespace {

using Json = nlohmann::json;
using StreamingOutcomeTest = LogTest;

// The assets with the first level's streamer switched off.
std::string unstreamedAssets(const TempFolder& folder) {
  namespace fs = std::filesystem;
  const fs::path copy = folder.file("assets");
  fs::copy(ZEKRI_ASSETS, copy, fs::copy_options::recursive);
  std::ifstream in(copy / "scenes/b1.json");
  std::stringstream text;
  text << in.rdbuf();
  std::string scene = text.str();
  const std::string streamer = R"("SegmentRegionAll2D": {)";
  const std::size_t at = scene.find(streamer);
  EXPECT_NE(at, std::string::npos) << "b1 streams";
  if (at != std::string::npos) scene.insert(at + streamer.size(), R"("enabled": false, )");
  std::ofstream(copy / "scenes/b1.json") << scene;
  return copy;
}

TEST_F(StreamingOutcomeTest, TheFirstLevelsScriptEndsTheSameWithStreamingAndWithout) {
  const TempFolder folder;
  const std::string run = ZEKRI_PROGRAM " --headless --scene b1 --save :memory: --seconds 37 --dump-at 20,36.7 "
                                        "--input " ZEKRI_FIXTURES "/../levels/b1.txt";
  const ProgramResult streamed = runCommand(run);
  const ProgramResult whole = runCommand(run + " --assets " + unstreamedAssets(folder));
  ASSERT_EQ(streamed.exitCode, 0) << streamed.err;
  ASSERT_EQ(whole.exitCode, 0) << whole.err;

  std::istringstream streamedLines(streamed.out), wholeLines(whole.out);
  std::string a, b;
  int dumps = 0;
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
      ASSERT_FALSE(find(withStreaming, part).is_null());
      EXPECT_EQ(find(withStreaming, part), find(without, part));
    }
    EXPECT_EQ(find(withStreaming, "SegmentRegionAll2D")["components"]["SegmentRegionAll2D"]["enabled"], true);
    EXPECT_EQ(find(without, "SegmentRegionAll2D")["components"]["SegmentRegionAll2D"]["enabled"], false);
    // Everything else too, but for the streamer itself.
    for (Json* dump : {&withStreaming, &without})
      for (Json& entry : (*dump)["objects"])
        if (entry["path"] == "Streaming") entry = nullptr;
    EXPECT_TRUE(withStreaming == without) << "dump " << dumps;
  }
  EXPECT_EQ(dumps, 2);
}

}  // namespace
}  // namespace platform
