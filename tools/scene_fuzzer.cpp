// Feeds arbitrary bytes to the scene reader, as a scene and as a template, and runs a few frames of
// whatever loads. It may refuse them, but must not crash or hang. Run by tools/fuzz.
#include <cstdint>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene.h"

namespace {

// Enough physics steps for a body to move, meet the others and settle.
constexpr int kFrames = 25;

void runFrames(platform::Engine& engine) {
  for (int frame = 0; frame < kFrames && !engine.quitRequested(); ++frame)
    engine.runFrame(platform::Clock::kStep);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using namespace platform;
  setLogSink([](Severity, const std::string&) {});
  Engine engine({.assetFolders = {ZEKRI_ASSETS}});
  const std::string text(bytes, bytes + size);
  engine.files().provide("scenes/fuzzed.json", text);
  engine.files().provide("templates/fuzzed.json", text);
  if (engine.openScene("fuzzed")) {
    engine.dumpScene();
    runFrames(engine);
    engine.dumpScene();
  }
  if (const Ref<Object> original = loadTemplate("fuzzed")) {
    copyObject(*original, {});
    runFrames(engine);
  }
  return 0;
}
