// The level check: what every level scene must hold, the artifact lists, and the map's buttons.
#include <map>
#include <regex>
#include <set>

#include "tests/level/level_set.h"

namespace game {
namespace {

// Checks the JSON of the level scenes, the artifact lists and the map scene without running the
// game. One test per scene walks the object tree, collects the paths of the objects that matter,
// then compares them with the number in the file name, the boss levels and the artifact lists. Two
// further tests check the lists by themselves and the map's strips and buttons. Findings are
// gathered in one string that must be empty at the end, so a single run can report several broken
// rules.
const std::filesystem::path kAssets = ZEKRI_ASSETS;
// Built from kAssets, so it must stay below it: globals of one file are initialised in the order
// they are defined.
const std::filesystem::path kArtifactLists = kAssets / "templates" / "level" / "artifact_manager.json";

// An object without components gives an empty object, so callers can chain value() with defaults.
// The argument must itself be a JSON object, because value() throws on other types.
Json componentsOf(const Json& object) { return object.value("components", Json::object()); }

// "A1" to "A8", each with its candidate level numbers as text.
std::map<std::string, std::vector<std::string>> artifactLists() {
  std::map<std::string, std::vector<std::string>> lists;
  const Json manager = componentsOf(readJson(kArtifactLists)).value("AtfManager", Json::object());
  // Members that are not arrays are skipped, so other AtfManager fields never pass for lists. An
  // array holding anything but strings throws here.
  for (const auto& [name, levels] : manager.items())
    if (levels.is_array()) lists[name] = levels.get<std::vector<std::string>>();
  return lists;
}

// Joins two names as "a, b"; an empty list reads "none", which keeps the messages whole sentences.
std::string listed(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text.empty() ? "none" : text;
}

class LevelCheckTest : public testing::TestWithParam<LevelFile> {};

TEST_P(LevelCheckTest, HoldsWhatEveryLevelMust) {
  const LevelFile& level = GetParam();
  const std::string number = std::to_string(level.number), file = "scenes/b" + number + ".json";
  const Json scene = readJson(level.path);
  // Stops here, since the walk would find nothing in a discarded value and the later checks would
  // report misleading gaps.
  ASSERT_FALSE(scene.is_discarded()) << file << ": not JSON";
  std::string problems;
  auto problem = [&](const std::string& text) { problems += file + ": " + text + '\n'; };

  // Paths are kept instead of counts, so that a message can name the objects at fault.
  std::vector<std::string> hubs, scrolls, exits, bossFinishes, checkpoints;
  std::multimap<std::string, std::string> artifacts;  // AtfName, object
  Json hub;
  // A scene object that sets no AtfName of its own is counted under the one its template gives.
  const std::string defaultArtifact = componentsOf(readJson(kAssets / "templates" / "level" / "artifact.json"))["Atf"]["AtfName"];
  // Matched against the whole template name: "bosses/boss12" counts as an arena, "bosses/boss" and
  // "bosses/boss1_door" do not.
  const std::regex bossArena("bosses/(boss[0-9]+|fire_boss)");
  forEachObject(scene, [&](const Json& object, const std::string& path) {
    const std::string name = object.value("template", "");
    if (name == "core/hub") hubs.push_back(path), hub = componentsOf(object).value("MainEventsLog", Json::object());
    // Template and tag are joined in one condition, so a scroll that has both is still counted
    // once.
    if (name == "level/scroll" || object.value("tag", "") == "Scroll") scrolls.push_back(path);
    if (name == "level/exit_gate") exits.push_back(path);
    if (std::regex_match(name, bossArena)) bossFinishes.push_back(path);
    if (name == "level/checkpoint") checkpoints.push_back(path);
    if (name == "level/artifact")
      artifacts.emplace(componentsOf(object).value("Atf", Json::object()).value("AtfName", defaultArtifact), path);
  });

  if (hubs.size() != 1) problem("needs one object of template \"core/hub\", has " + listed(hubs));
  const std::string hubName = hubs.empty() ? "core/hub" : hubs.front();
  const std::string current = hub.value("currentLevel", ""), next = hub.value("nextLevel", "");
  // Compared as text: in b7.json only "7" will do, not "07".
  if (current != number)
    problem("object \"" + hubName + "\": MainEventsLog.currentLevel is \"" + current + "\", not \"" + number + "\" as the file is named");
  // The last level has none after it: it names itself, so that its finish opens nothing that is not there.
  const std::string expectedNext = std::to_string(level.number < 60 ? level.number + 1 : level.number);
  // For level 59 the expected text is "60", and for level 60 it is "60" again.
  if (next != expectedNext)
    problem("object \"" + hubName + "\": MainEventsLog.nextLevel is \"" + next + "\", not \"" + expectedNext + "\"");
  const bool boss = isBossLevel(level.number);
  // A missing lvBoss reads as false, so an ordinary level may leave it out.
  if (hub.value("lvBoss", false) != boss)
    problem("object \"" + hubName + "\": MainEventsLog.lvBoss must be " + (boss ? "true: this is a boss level" : "false: this is no boss level"));

  if (boss && bossFinishes.empty()) problem("a boss level needs a boss arena (a \"bosses/bossN\" or \"bosses/fire_boss\" object), which ends it");
  // Four scrolls fail as well as two. Scrolls in a boss level are not looked at.
  if (!boss && scrolls.size() != 3) problem("an ordinary level needs exactly three scrolls, it has " + listed(scrolls));
  if (!boss && exits.empty()) problem("an ordinary level needs an exit gate (\"level/exit_gate\")");
  if (checkpoints.empty()) problem("needs a checkpoint (\"level/checkpoint\")");

  const auto lists = artifactLists();
  // From the lists to the scene: if A3 lists "4", then b4.json must hold an artifact named A3.
  for (const auto& [artifact, levels] : lists) {
    const bool candidate = std::find(levels.begin(), levels.end(), number) != levels.end();
    if (candidate && !artifacts.contains(artifact))
      problem("the artifact lists (" + kArtifactLists.filename().native() + ", AtfManager." + artifact +
              ") name this level, but it holds no \"level/artifact\" with Atf.AtfName \"" + artifact + "\"");
  }
  // The other direction, from the scene to the lists: an A3 in b5.json is reported when "5" is not
  // in A3's list. The multimap keeps two objects of the same AtfName apart, so each is reported
  // with its own path.
  for (const auto& [artifact, object] : artifacts) {
    const auto list = lists.find(artifact);
    // The end test must come first, because an artifact without a list has nothing to dereference.
    if (list == lists.end() || std::find(list->second.begin(), list->second.end(), number) == list->second.end())
      problem("object \"" + object + "\": Atf.AtfName \"" + artifact + "\" is rolled among levels " +
              (list == lists.end() ? std::string("none") : listed(list->second)) + ", never this one, so it is never seen");
  }
  EXPECT_EQ(problems, "");
}

// The folder is read when the tests are registered, so a new bN.json gets its test without a
// change here.
INSTANTIATE_TEST_SUITE_P(Scenes, LevelCheckTest, testing::ValuesIn(levelScenes()), levelName);

TEST(ArtifactListsTest, NameTwoToFourOrdinaryLevelsEachAndNoLevelTwice) {
  const auto lists = artifactLists();
  std::string problems;
  // Level to the artifact that claimed it first, kept across all the lists.
  std::map<std::string, std::string> holder;
  // Counts from A1 to A8 instead of walking the lists found, so that a list that is absent is
  // reported too.
  for (int n = 1; n <= 8; ++n) {
    const std::string artifact = "A" + std::to_string(n), field = "AtfManager." + artifact;
    const auto list = lists.find(artifact);
    if (list == lists.end() || list->second.size() < 2 || list->second.size() > 4) {
      problems += field + ": needs two to four levels\n";
      continue;
    }
    for (const std::string& level : list->second) {
      const int number = std::atoi(level.c_str());
      // The round trip through int catches what atoi lets pass: "4x" reads as 4 and "07" as 7, and
      // neither equals its own text again. Text without a number reads as 0, which is out of
      // range.
      if (std::to_string(number) != level || number < 1 || number > 60)
        problems += field + ": \"" + level + "\" is no level number from 1 to 60\n";
      else if (isBossLevel(number))
        problems += field + ": " + level + " is a boss level\n";
      // emplace leaves an existing entry alone and returns it, so the message can name the earlier
      // holder. A level written twice in one list is caught the same way, as hidden by its own
      // artifact.
      if (const auto [other, fresh] = holder.emplace(level, artifact); !fresh)
        problems += field + ": level " + level + " already hides " + other->second + "\n";
    }
  }
  EXPECT_EQ(problems, "") << kArtifactLists.native();
}

TEST(LevelMapTest, HasAStripPerWorldAndABossButtonOnEveryBossLevel) {
  const Json select = readJson(kAssets / "scenes" / "Select.json");
  std::vector<std::pair<int, int>> strips;
  std::string problems;
  std::set<int> buttons;
  forEachObject(select, [&](const Json& object, const std::string& path) {
    const Json components = componentsOf(object);
    if (components.contains("MapManager")) {
      const Json& map = components["MapManager"];
      // A missing bound reads as 0 and then fails the comparison of the strips below.
      const int first = map.value("lvMin", 0), last = map.value("lvMax", 0);
      strips.emplace_back(first, last);
      // Both ends count: a strip from 21 to 40 needs 40 - 21 + 1 = 20 entries. More are accepted.
      if (!map.contains("target") || map["target"].size() < static_cast<std::size_t>(last - first + 1))
        problems += "object \"" + path + "\": MapManager.target needs an entry for each of its levels\n";
    }
    if (components.contains("LevelBtn")) {
      const Json& button = components["LevelBtn"];
      const int number = std::atoi(button.value("LevelName", "").c_str());
      buttons.insert(number);
      if (button.value("BossLevel", false) != isBossLevel(number))
        problems += "object \"" + path + "\": LevelBtn.BossLevel must be " + (isBossLevel(number) ? "true" : "false") + "\n";
    }
  });
  // The vectors are compared in order, so the strips must also stand in the scene from the lowest
  // levels to the highest.
  EXPECT_EQ(strips, (std::vector<std::pair<int, int>>{{1, 20}, {21, 40}, {41, 60}})) << "the strips' lvMin and lvMax";
  // Checked from the scenes to the buttons only: a button whose level has no scene file is not
  // reported.
  for (const LevelFile& level : levelScenes())
    if (!buttons.contains(level.number)) problems += "no map button for level " + std::to_string(level.number) + "\n";
  EXPECT_EQ(problems, "") << "scenes/Select.json";
}

}  // namespace
}  // namespace game
