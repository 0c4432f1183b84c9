// The levels of the game as files: their scenes, their solution scripts, and what the scene says.
#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {

using Json = nlohmann::json;

struct LevelFile {
  int number;
  std::filesystem::path path;
};

inline void PrintTo(const LevelFile& file, std::ostream* out) { *out << file.path.native(); }

// assets/scenes/bN.json, by number.
std::vector<LevelFile> levelScenes();
// tests/levels/bN.txt, by number.
std::vector<LevelFile> levelScripts();
// Its name for a test: "b12".
std::string levelName(const testing::TestParamInfo<LevelFile>& info);

Json readJson(const std::filesystem::path& path);
// Every object of a scene file, children too, each with its path of names ("Arena1/Boss").
void forEachObject(const Json& scene, const std::function<void(const Json& object, const std::string& path)>& visit);

// `# board: T` in a solution script: the game time by which its finish board shows.
std::optional<double> boardTime(const std::filesystem::path& script);
// The log's error lines and any sanitizer report, one a line.
std::string complaints(const std::string& log);

// The level numbers whose map button is a boss button, and whose level ends at a boss.
bool isBossLevel(int number);

}  // namespace game
