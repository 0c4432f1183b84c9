// The whole game in one run: from a fresh save through the title and the map into every level in turn,
// each played by its own solution script, and from each finish board back to the map.
#include <cmath>
#include <fstream>
#include <sstream>

#include "core/main_events_log.h"
#include "frontend/first_scene.h"
#include "frontend/level_map.h"
#include "platform/application.h"
#include "platform/input_script.h"
#include "platform/ui.h"
#include "tests/level/level_set.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using platform::Clock;
using platform::Engine;
using platform::InputScript;
using platform::joinText;
using platform::Object;
using platform::Ref;

// The run's seed: it rolls which level hides each artifact.
constexpr std::uint64_t kRunSeed = 1;
// The seed a level's own test plays it with (tests/level/level_runs_test.cpp).
constexpr std::uint64_t kLevelSeed = 1;

std::filesystem::path sceneFile(int level) {
  return std::filesystem::path(ZEKRI_ASSETS) / "scenes" / joinText('b', level, ".json");
}
std::filesystem::path scriptFile(int level) {
  return std::filesystem::path(ZEKRI_FIXTURES) / ".." / "levels" / joinText('b', level, ".txt");
}

// Under the sanitizers the whole game takes some forty times as long as in release (about two minutes
// for b1 to b43): there it plays the first world's first ten levels, through its first boss, and the
// release build plays them all. Every level's script is played under the sanitizers by its own test.
#ifdef __SANITIZE_ADDRESS__
constexpr int kMostLevels = 10;
#else
constexpr int kMostLevels = 1000;
#endif

// b1 upward, as far as both the scene and its solution script are there.
std::vector<int> playableLevels() {
  std::vector<int> levels;
  for (int n = 1;
       n <= kMostLevels && std::filesystem::exists(sceneFile(n)) && std::filesystem::exists(scriptFile(n));
       ++n)
    levels.push_back(n);
  return levels;
}

std::string textOf(const std::filesystem::path& file) {
  std::ifstream in(file);
  return joinText(in.rdbuf());
}

const char* worldOf(int level) { return level <= 20 ? "Bamboo" : level <= 40 ? "Forest" : "Mountain"; }
int tabOf(int level) { return level <= 20 ? 1 : level <= 40 ? 2 : 3; }
std::string mapPath(const std::string& below) { return "/Screen/Pages/MapPage/" + below; }

// Plays the game headless as the program does (platform/engine/runner.cpp): a frame of 1 / the target
// frame rate, the input script's events pushed before the frame that reaches their time. Taps go to the
// middle of what is tapped, on the screen.
class Player {
 public:
  explicit Player(const std::string& save)
      : engine_({.assetFolders = {ZEKRI_ASSETS}, .savePath = save, .seed = kRunSeed}) {
    platform::setNetworkLinkCheck([] { return false; });
    platform::setWebOpener([](const std::string& address) {
      ADD_FAILURE() << "the run opened " << address;
      return false;
    });
  }

  Engine& engine() { return engine_; }
  const Clock& clock() { return engine_.clock(); }

  void frame() {
    const double seconds = 1.0 / clock().targetFrameRate;
    if (script_) script_->playUntil(clock().unscaledTime - scriptStart_ + seconds, platform::input());
    engine_.runFrame(seconds, [&] {
      // The level's scene opens at this frame's end: it starts from its own test's seed.
      if (std::exchange(reseed_, false)) engine_.random() = platform::RandomSequence(kLevelSeed);
    });
  }

  bool runUntil(const std::function<bool()>& done, double seconds) {
    for (const double end = clock().unscaledTime + seconds; !done(); frame())
      if (clock().unscaledTime > end) return false;
    return true;
  }
  void runSeconds(double seconds) {
    runUntil([] { return false; }, seconds);
  }

  Ref<Object> find(const std::string& path) {
    return platform::topObjects().empty() ? Ref<Object>() : platform::topObjects().front()->find(path);
  }
  bool shown(const std::string& path) {
    const Ref<Object> object = find(path);
    return object && object->active();
  }

  // A press and a release on the middle of its rectangle, seen by the next frame. False, with a
  // failure, if it is not on the screen.
  bool tap(const std::string& path) { return tap(find(path), path); }
  bool tap(const Ref<Object>& object, const std::string& what) {
    const Ref<platform::UiRect> rect = object ? object->get<platform::UiRect>() : nullptr;
    if (!rect || !object->active()) {
      ADD_FAILURE() << platform::sceneName() << ": nothing to tap at " << what;
      return false;
    }
    const platform::Rect area = rect->screenRect();
    const platform::Vec2 middle{area.x + area.width / 2, area.y + area.height / 2};
    platform::input().push(platform::MouseEvent{platform::PointerAction::Press, middle});
    platform::input().push(platform::MouseEvent{platform::PointerAction::Release, middle});
    return true;
  }

  // The tap that opens a level's scene. Its release, a frame after its press, acts in a frame at whose
  // end the scene changes: the tap is given so that this frame ends on a physics step, as a level's own
  // test starts on one at time 0; and the level starts from that test's seed. So it plays as it does
  // there, whatever came before it.
  bool tapIntoLevel(const std::string& path) {
    const double frameSeconds = 1.0 / clock().targetFrameRate;
    auto behindAfter = [&](int frames) {  // How far the clock is past its last step after that many frames.
      const double time = clock().time + frames * frameSeconds * clock().scale;
      return time - std::floor((time + Clock::kSlack) / Clock::kStep) * Clock::kStep;
    };
    // Steps and frames fall together again every 0.1 s.
    int wait = 0;
    for (int frames = 1; frames * frameSeconds < 0.1 - Clock::kSlack; ++frames)
      if (behindAfter(frames + 2) < behindAfter(wait + 2) - Clock::kSlack) wait = frames;
    for (int i = 0; i < wait; ++i) frame();
    if (!tap(path)) return false;
    frame();
    reseed_ = true;
    frame();
    return true;
  }

  void play(InputScript script) {
    script_ = std::move(script);
    scriptStart_ = clock().unscaledTime;
  }
  // The script ends, and the keys it still holds (the run into the exit gate) are let go, as a player
  // lets go at the finish board: a key still down would swallow the next level's first press.
  void stopScript() {
    script_.reset();
    for (int key = 0; key < static_cast<int>(platform::Key::Count); ++key)
      platform::input().push(platform::KeyEvent{static_cast<platform::Key>(key), false});
  }
  double scriptTime() { return clock().unscaledTime - scriptStart_; }

 private:
  Engine engine_;
  std::optional<InputScript> script_;
  double scriptStart_ = 0;
  bool reseed_ = false;
};

// Where the hero is and how he has fared, for a level that went otherwise than in its own test.
std::string whereabouts() {
  const Ref<Object> hero = platform::findByName("Hero");
  const Ref<MainEventsLog> hub = MainEventsLog::Instance();
  if (!hero || !hub) return "no hero or no hub";
  return joinText("the hero is at ", hero->position().x, ", ", hero->position().y, " with ", hub->newScroll,
                  " scrolls, ", hub->Life, " lives and ", hub->chet, " deaths in all");
}

class WholeGameTest : public platform::LogTest {
 protected:
  // The log lines of the run that are errors, and any warning: a whole game should log none.
  void expectQuietLog(const std::string& where) {
    const std::string lines = takeErrors();
    EXPECT_EQ(lines, "") << where << ": the log has errors or warnings";
  }
};

TEST_F(WholeGameTest, AFreshInstallPlaysEveryLevelInTurnFromTheMapAndEndsWithAllOpenAndAllStars) {
  const std::vector<int> levels = playableLevels();
  ASSERT_FALSE(levels.empty()) << "no level b1 with its script";
  platform::TempFolder folder;
  const std::string save = folder.file("save.db");
  Player player(save);
  Engine& engine = player.engine();
  ASSERT_TRUE(engine.openScene(engine.files().json("data/game.json").member("bootScene").toText()));

  // The title: the consent question, then Play.
  ASSERT_TRUE(player.runUntil([&] { return player.shown("/Boot/Consent/Accept"); }, 5))
      << "no consent question";
  player.tap("/Boot/Consent/Accept");
  ASSERT_TRUE(player.runUntil([&] { return player.shown("/Boot/Play"); }, 10)) << "no Play button";
  ASSERT_TRUE(player.runUntil([&] { return player.find("/Boot")->get<FirstScene>()->ready; }, 10));
  player.tap("/Boot/Play");
  ASSERT_TRUE(player.runUntil([&] { return platform::sceneName() == "Select"; }, 3))
      << "Play does not open the map";

  for (int n : levels) {
    const std::string level = joinText('b', n);
    SCOPED_TRACE(level);
    // On the map: the level's world, its button once the strip has slid to it, and a second tap.
    ASSERT_TRUE(player.runUntil([&] { return platform::sceneName() == "Select"; }, 5))
        << "the map does not open";
    const std::string strip = joinText("Map/", worldOf(n));
    if (!player.shown(mapPath(strip))) {
      player.runSeconds(0.5);
      player.tap(mapPath(joinText("Tab", tabOf(n))));
      player.runSeconds(0.1);
      ASSERT_TRUE(player.shown(mapPath(strip)))
          << "its world's tab does not show the " << worldOf(n) << " strip";
    }
    player.runSeconds(MapManager::kSlideSeconds + 0.2);
    const std::string button = mapPath(joinText(strip, "/Content/Level", n));
    ASSERT_TRUE(player.tap(button));
    player.runSeconds(0.1);
    ASSERT_TRUE(player.find(button)->get<LevelBtn>()->Clicking)
        << "its map button does not take the tap: is it locked?";
    ASSERT_TRUE(player.tapIntoLevel(button));
    ASSERT_EQ(platform::sceneName(), level) << "the second tap on its button does not enter it";
    expectQuietLog(joinText("the map before ", level));

    // The level, by its own solution script from its first frame.
    const std::optional<double> board = boardTime(scriptFile(n));
    ASSERT_TRUE(board) << scriptFile(n).native() << ": no \"# board: T\" line";
    player.play(InputScript(textOf(scriptFile(n)), scriptFile(n).native()));
    player.runUntil([&] { return *board <= player.scriptTime() + Clock::kSlack; }, *board + 1);
    const Ref<MainEventsLog> hub = MainEventsLog::Instance();
    ASSERT_TRUE(hub && hub->levelFinished)
        << "not finished at " << *board << " s, when its own test sees the board: " << whereabouts();
    ASSERT_TRUE(hub->FinishCavas && hub->FinishCavas->active()) << "no finish board at " << *board << " s";
    expectQuietLog(level);

    // Its board's Menu button, back to the map through the level loader.
    player.stopScript();
    player.runSeconds(0.2);
    player.tap(hub->FinishCavas->find("Menu"), "the finish board's Menu");
    ASSERT_TRUE(player.runUntil([&] { return platform::sceneName() == "Select"; }, 5))
        << "its Menu button does not lead to the map";
  }
  player.runSeconds(MapManager::kSlideSeconds + 0.2);
  expectQuietLog("the map at the end");

  // What the save holds: every level's stars (a boss level has no scrolls: it is kept open), the next
  // one open, and each artifact rolled into a level played found.
  const platform::Store& store = engine.store();
  for (int n : levels) {
    const std::string key = std::to_string(n);
    if (isBossLevel(n)) {
      EXPECT_EQ(store.readInt(key), 0) << "boss level b" << n << " is kept open";
    } else {
      EXPECT_EQ(store.readInt(key), 3) << "b" << n << ": the stars of its three scrolls";
    }
  }
  const int next = levels.back() + 1;
  if (next <= 60) {
    EXPECT_EQ(store.readInt(std::to_string(next)), 0) << "level " << next << " is open";
  }
  int found = 0;
  for (int artifact = 1; artifact <= 8; ++artifact) {
    const std::string where = store.readText(joinText('A', artifact));
    ASSERT_FALSE(where.empty()) << "A" << artifact << " was never rolled";
    if (std::stoi(where) > levels.back()) continue;
    EXPECT_EQ(store.readInt(joinText('A', artifact, 'C')), 1)
        << "A" << artifact << ", hidden in b" << where << ", is not found";
    ++found;
  }
  if (levels.back() >= 60) {
    EXPECT_EQ(found, 8);
  }

  // The map shows every level played, and the next one, unlocked, with its stars.
  std::vector<int> open = levels;
  if (next <= 60) open.push_back(next);
  for (int n : open) {
    const std::string strip = joinText("Map/", worldOf(n));
    if (!player.shown(mapPath(strip))) {
      player.tap(mapPath(joinText("Tab", tabOf(n))));
      player.runSeconds(MapManager::kSlideSeconds + 0.2);
    }
    const Ref<Object> button = player.find(mapPath(joinText(strip, "/Content/Level", n)));
    ASSERT_TRUE(button);
    const LevelBtn& shown = *button->get<LevelBtn>();
    EXPECT_FALSE(shown.Lock->active()) << "b" << n << " is locked on the map";
    EXPECT_TRUE(shown.ImgStar->active()) << "b" << n;
    if (!isBossLevel(n) && n != next) {
      EXPECT_EQ(shown.Stars->sprite, shown.manager->star3) << "b" << n << " shows no three stars";
    }
  }
  expectQuietLog("the map at the end");
}

}  // namespace
}  // namespace game
