// Feeds arbitrary bytes to the scene reader, as a scene and as a template. It may refuse them, but
// must not crash or hang. Run by tools/fuzz.
#include <cstdint>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using namespace platform;
  setLogSink([](Severity, const std::string&) {});
  Engine engine({.assetFolders = {ZEKRI_ASSETS}});
  const std::string text(bytes, bytes + size);
  engine.files().provide("scenes/fuzzed.json", text);
  engine.files().provide("templates/fuzzed.json", text);
  if (engine.openScene("fuzzed")) engine.dumpScene();
  if (const Ref<Object> original = loadTemplate("fuzzed")) copyObject(*original, {});
  return 0;
}
