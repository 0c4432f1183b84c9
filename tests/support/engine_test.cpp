// The shared test fixture: the engine, the log check, scenes and input.
#include "tests/support/engine_test.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>

namespace platform {
namespace {

// No test may reach for a real screen or sound card, in this process or one it starts.
[[maybe_unused]] const bool driversChosen =
    setenv("SDL_VIDEODRIVER", "dummy", 1) == 0 && setenv("SDL_AUDIODRIVER", "dummy", 1) == 0;

}  // namespace

// GoogleTest finds these by the namespace of their argument, so they must stay beside Vec2 and
// Vec3 for failures to show coordinates.
void PrintTo(const Vec2& v, std::ostream* out) { *out << '(' << v.x << ", " << v.y << ')'; }
void PrintTo(const Vec3& v, std::ostream* out) { *out << '(' << v.x << ", " << v.y << ", " << v.z << ')'; }

// The base is built before the engine member of EngineTest and destroyed after it, so errors
// logged while the engine starts or shuts down count too.
LogTest::LogTest() {
  setLogSink([this](Severity severity, const std::string& line) {
    if (severity != Severity::Info) errors_ += line + '\n';
  });
}

LogTest::~LogTest() {
  // The sink holds `this` and must go before errors_ does.
  setLogSink({});
  EXPECT_EQ(errors_, "") << "the test did not expect these log lines";
}

// Taking the lines also empties the list, so they no longer fail the test.
std::string LogTest::takeErrors() { return std::exchange(errors_, {}); }

void EngineTest::open(const std::string& name) {
  if (!engine.openScene(name)) throw std::runtime_error(takeErrors());
}

bool EngineTest::tryOpenObjects(const std::string& objects) {
  // Each scene gets a new name, inline1, then inline2, so one test can open several.
  const std::string name = joinText("inline", ++scenesMade_);
  engine.files().provide("scenes/" + name + ".json", "{\"objects\": [" + objects + "]}");
  return engine.openScene(name);
}

void EngineTest::openObjects(const std::string& objects) {
  if (!tryOpenObjects(objects)) throw std::runtime_error(takeErrors());
}

void EngineTest::runFrames(int count) {
  for (int i = 0; i < count; ++i) engine.runFrame(frameSeconds);
}

void EngineTest::runSeconds(double seconds) {
  // Rounded, not cut: 0.3 s in frames of 0.1 s divides to just under 3 and would lose a frame.
  runFrames(static_cast<int>(std::lround(seconds / frameSeconds)));
}

bool EngineTest::runUntil(const std::function<bool()>& done, double limit) {
  // The condition is asked before each frame, so none runs if it already holds. The limit counts
  // game time.
  for (double spent = 0; spent < limit && !done(); spent += frameSeconds) runFrames(1);
  return done();
}

Object& EngineTest::object(const std::string& path) {
  const Ref<Object> found = topObjects().empty() ? nullptr : topObjects().front()->find('/' + path);
  if (!found) throw std::runtime_error("no object " + path);
  return *found;
}

void EngineTest::tapKey(Key key) {
  keyDown(key);
  keyUp(key);
}

TempFolder::TempFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "zekri-test-XXXXXX";
  // mkdtemp writes the final name over the X's in place, hence the writable string.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  path_ = pattern;
}

TempFolder::~TempFolder() { std::filesystem::remove_all(path_); }

std::string TempFolder::write(const std::string& name, const std::string& content) const {
  std::filesystem::create_directories((path_ / name).parent_path());
  std::ofstream(path_ / name, std::ios::binary) << content;
  return file(name);
}

ProgramResult runCommand(const std::string& command) {
  const TempFolder folder;
  const int status =
      std::system(joinText('(', command, ") >", folder.file("out"), " 2>", folder.file("err")).c_str());
  auto read = [&](const char* name) { return joinText(std::ifstream(folder.file(name)).rdbuf()); };
  // -1 means the shell did not exit normally. The output is read before the folder goes.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read("out"), read("err")};
}

}  // namespace platform
