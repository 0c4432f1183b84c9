// Finding the level files and walking their objects.
#include "tests/level/level_set.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace game {
namespace {

// Finds the level files by name and reads what the level tests need from scenes, solution scripts
// and logs. Scenes and scripts go through the same folder scan, which keeps only files whose whole
// name fits and sorts them by number, so that b2 comes before b10 whatever order the directory
// gives. Scene objects are walked parent first, with the path growing on the way down. Bad JSON
// and a missing header are handed back as values for the caller to test, not thrown.
std::vector<LevelFile> numbered(const std::filesystem::path& folder, const std::string& extension) {
  const std::regex name("b([0-9]+)\\" + extension);
  std::vector<LevelFile> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string file = entry.path().filename();
    if (std::smatch match; std::regex_match(file, match, name)) files.push_back({std::stoi(match[1]), entry.path()});
  }
  std::sort(files.begin(), files.end(), [](const LevelFile& a, const LevelFile& b) { return a.number < b.number; });
  return files;
}

}  // namespace

std::vector<LevelFile> levelScenes() { return numbered(std::filesystem::path(ZEKRI_ASSETS) / "scenes", ".json"); }
std::vector<LevelFile> levelScripts() { return numbered(std::filesystem::path(ZEKRI_FIXTURES) / ".." / "levels", ".txt"); }
std::string levelName(const testing::TestParamInfo<LevelFile>& info) { return "b" + std::to_string(info.param.number); }

Json readJson(const std::filesystem::path& path) {
  std::ifstream file(path);
  // With exceptions off, a missing or malformed file gives a discarded value, which callers can
  // test with is_discarded().
  return Json::parse(file, nullptr, false);
}

void forEachObject(const Json& scene, const std::function<void(const Json& object, const std::string& path)>& visit) {
  const std::function<void(const Json&, const std::string&)> walk = [&](const Json& objects, const std::string& above) {
    if (!objects.is_array()) return;
    for (const Json& object : objects) {
      if (!object.is_object()) continue;
      std::string name = object.value("name", "");
      // An unnamed object goes by its template in the path, and by "?" if it has neither.
      if (name.empty()) name = object.value("template", "?");
      const std::string path = above.empty() ? name : above + "/" + name;
      visit(object, path);
      if (object.contains("children")) walk(object["children"], path);
    }
  };
  if (scene.is_object() && scene.contains("objects")) walk(scene["objects"], "");
}

std::optional<double> boardTime(const std::filesystem::path& script) {
  std::ifstream file(script);
  // Must fit the whole line: "# board: 41.5" gives 41.5, while "# board: 41.5 s" is passed over.
  // The first line that fits wins.
  const std::regex header(R"(#\s*board:\s*([0-9]+(\.[0-9]+)?)\s*)");
  for (std::string line; std::getline(file, line);)
    if (std::smatch match; std::regex_match(line, match, header)) return std::stod(match[1]);
  return std::nullopt;
}

// "error: " counts only at the start of a line; the sanitizers' words count anywhere, because a
// file position can stand before them.
std::string complaints(const std::string& log) {
  std::istringstream lines(log);
  std::string found;
  for (std::string line; std::getline(lines, line);)
    if (line.starts_with("error: ") || line.find("runtime error") != line.npos || line.find("Sanitizer") != line.npos)
      found += line + '\n';
  return found;
}

bool isBossLevel(int number) {
  // Not simply every tenth level: 50 is an ordinary one.
  static const std::set<int> bosses = {10, 20, 30, 40, 60};
  return bosses.contains(number);
}

}  // namespace game
