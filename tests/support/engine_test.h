// The fixture most tests share: a headless engine with a fixed seed and a store that keeps nothing.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/scene.h"

namespace platform {

void PrintTo(const Vec2& v, std::ostream* out);
void PrintTo(const Vec3& v, std::ostream* out);

// Matches a Vec2 or Vec3 close to `expected`.
MATCHER_P2(IsNear, expected, tolerance, "") { return (Vec3(arg) - Vec3(expected)).length() <= tolerance; }

// Collects the log. Errors and warnings that the test did not take make it fail.
class LogTest : public testing::Test {
 protected:
  LogTest();
  ~LogTest() override;
  // The errors and warnings since the last call, one a line.
  std::string takeErrors();

 private:
  std::string errors_;
};

// Assets are looked up in tests/fixtures/ first, then in assets/.
class EngineTest : public LogTest {
 protected:
  // Opens scenes/NAME.json; a failure ends the test.
  void open(const std::string& name);
  // Opens a scene made of these objects: JSON tables with commas between them.
  void openObjects(const std::string& objects);
  bool tryOpenObjects(const std::string& objects);

  void runFrames(int count);
  void runSeconds(double seconds);
  // Runs frames until `done`; false if it is still not so after `limit` seconds.
  bool runUntil(const std::function<bool()>& done, double limit = 10);

  // By path from the top of the scene, active or not; a missing one ends the test.
  Object& object(const std::string& path);
  template <class T>
  T& component(const std::string& path) {
    return *object(path).get<T>();
  }

  // Each shows in the next frame.
  void keyDown(Key key) { input().push(KeyEvent{key, true}); }
  void keyUp(Key key) { input().push(KeyEvent{key, false}); }
  void tapKey(Key key);

  Engine engine{{.assetFolders = {ZEKRI_FIXTURES, ZEKRI_ASSETS}}};
  double frameSeconds = Clock::kStep;  // One physics step a frame, unless a test says otherwise.

 private:
  int scenesMade_ = 0;
};

// A folder that is removed with everything in it.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  std::string file(const std::string& name) const { return path_ / name; }
  // Makes the file, and the folders above it, and gives its path.
  std::string write(const std::string& name, const std::string& content) const;

 private:
  std::filesystem::path path_;
};

struct ProgramResult {
  int exitCode;
  std::string out, err;
};

// Runs a shell command with SDL's dummy drivers; ZEKRI_PROGRAM is the game's path.
ProgramResult runCommand(const std::string& command);

}  // namespace platform
