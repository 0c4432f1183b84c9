// The boot scene, the menu hub, the level map and the consent popup, on the game's own scenes.
#include "core/ad_creator.h"
#include "frontend/consent.h"
#include "frontend/first_scene.h"
#include "frontend/level_map.h"
#include "frontend/main_canvas.h"
#include "frontend/menu_widgets.h"
#include "platform/ads.h"
#include "platform/application.h"
#include "platform/store.h"
#include "tests/support/level_test.h"

namespace game {
namespace {

using testing::ElementsAre;

// Runs the game's own Boot and Select scenes against the key-value store: a test writes keys,
// opens a scene, lets it run, and reads back widgets, keys, volume or time scale. A level's key
// holds -1 for locked, 0 for open without stars, and a positive number for its stars. The menu
// picks up keys as it opens, so they are written before openMenu, and a later change needs the
// menu opened again. Opening the menu and showing a strip also write missing level keys, which
// matters to a test that compares the store before and after.
class FrontEndTest : public LevelTest {
 protected:
  FrontEndTest() {
    // Records the address instead of opening a browser, and reports success to the caller.
    setWebOpener([this](const std::string& address) {
      opened.push_back(address);
      return true;
    });
    // Reports a link at all times, so the connectivity test does not depend on the machine's own
    // network.
    setNetworkLinkCheck([] { return true; });
  }
  void fill(const std::vector<std::pair<std::string, int>>& ints) {
    for (const auto& [key, value] : ints) store().writeInt(key, value);
  }
  void openMenu() {
    open("Select");
    runFrames(2);
  }
  MainCanvas& menu() { return *MainCanvas::Instance(); }
  // Level numbers run on through the three worlds and do not restart in each: 20 is the last
  // button of Bamboo, 21 the first of Forest and 41 the first of Mountain.
  LevelBtn& level(int n) {
    const char* world = n <= 20 ? "Bamboo" : n <= 40 ? "Forest" : "Mountain";
    return component<LevelBtn>("Screen/Pages/MapPage/Map/" + std::string(world) + "/Content/Level" + std::to_string(n));
  }
  MapManager& strip(const std::string& world) { return component<MapManager>("Screen/Pages/MapPage/Map/" + world); }
  // Shows a strip, as its tab does, and lets its slide run out.
  void showStrip(const std::string& world) {
    // Leaves exactly one strip switched on. Showing a strip is also what writes its missing keys
    // as locked, so a key such as "60" does not exist until Mountain has been shown.
    for (const char* other : {"Bamboo", "Forest", "Mountain"}) object("Screen/Pages/MapPage/Map/" + std::string(other)).setActive(other == world);
    runSeconds(1.2);
  }
  std::vector<std::string> opened;
};

TEST_F(FrontEndTest, TheBootWritesEachMissingGroupAndLeavesAGroupWhoseFirstKeyIsThere) {
  struct Case {
    const char* name;
    std::function<void()> before;
    std::function<void()> check;
  };
  const std::vector<Case> cases = {
      {"fresh",
       [] {},
       [] {
         EXPECT_EQ(store().readFloat("AudioValue"), 1);
         EXPECT_EQ(store().readInt("MusicOn"), 1);
         EXPECT_EQ(store().readInt("_LvKhang"), 8);
         EXPECT_EQ(store().readText("TransInUse"), "T0");
         EXPECT_EQ(store().readInt("T0C"), 1);
         EXPECT_EQ(store().readText("MaskInUse"), "M0");
         EXPECT_TRUE(store().has("_Gold") && store().has("_DM") && store().has("_Chet") && store().has("Theme"));
       }},
      // The player's sound setting is kept, though the currencies' group is written around it.
      {"sound off, no gold",
       [] {
         store().writeFloat("AudioValue", 1);
         store().writeInt("MusicOn", 0);
       },
       [] {
         EXPECT_EQ(store().readInt("MusicOn"), 0);
         EXPECT_EQ(store().readInt("_Gold"), 0);
         // The 0 read above could also come from a missing key; this proves that the currencies'
         // group was written.
         EXPECT_TRUE(store().has("_Gold"));
       }},
      {"upgrades without resistance",
       [] { store().writeInt("_LvAtt", 3); },
       [] {
         EXPECT_EQ(store().readInt("_LvAtt"), 3);
         // "_LvAtt" is the key the upgrades' group is judged by. As it is there, the whole group
         // is skipped, and "_LvKhang" stays missing instead of getting the 8 of a fresh store.
         EXPECT_FALSE(store().has("_LvKhang") || store().has("_LvDash"));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Loops over a copy, because removing keys from the map being walked would invalidate the
    // iterator.
    for (const auto& [key, value] : std::map(store().entries())) store().remove(key);
    c.before();
    open("Boot");
    runFrames(1);
    c.check();
    // Checked for every case against what the store now holds: with the sound off the theme is
    // silent, yet the master volume still follows "AudioValue".
    EXPECT_EQ(component<FirstScene>("Boot").themeMusic->isPlaying(), store().readInt("MusicOn") == 1);
    EXPECT_FLOAT_EQ(masterVolume(), store().readFloat("AudioValue"));
  }
}

TEST_F(FrontEndTest, PlayWaitsForTheTitleThenStartsTheAdsWithTheAnswerAndOpensTheMenu) {
  store().writeInt("npa", 1);
  open("Boot");
  runFrames(1);
  FirstScene& boot = component<FirstScene>("Boot");
  // Pressed before the title is ready, Play does nothing: the scene stays and the ads have
  // received no answer yet.
  boot.Play();
  runFrames(2);
  EXPECT_EQ(sceneName(), "Boot");
  EXPECT_FALSE(ads().consent());

  ASSERT_TRUE(runUntil([&] { return boot.ready; }, 3));
  boot.Play();
  runFrames(2);
  EXPECT_EQ(sceneName(), "Select");
  // The answer is optional and empty until Play hands it over, so it is asserted before it is
  // read.
  ASSERT_TRUE(ads().consent());
  EXPECT_TRUE(ads().consent()->gdpr);
}

TEST_F(FrontEndTest, TheTotalsCountStarsUpToThreeAndFoundArtifacts) {
  struct Case {
    std::vector<std::pair<std::string, int>> keys;
    int stars;
  };
  std::vector<std::pair<std::string, int>> allThree;
  for (int n = 1; n <= 60; ++n) allThree.emplace_back(std::to_string(n), 3);
  // The first case is 60 levels of 3 stars, 180 in all. In the second, 4 counts as 3, 2 counts in
  // full, and -1 and 0 add nothing, which makes 5.
  for (const Case& c : {Case{allThree, 180}, Case{{{"1", 4}, {"2", 2}, {"3", -1}, {"4", 0}}, 5}, Case{{}, 0}}) {
    for (const auto& [key, value] : std::map(store().entries())) store().remove(key);
    fill(c.keys);
    // Three of the four keys hold 1. "A2C" is present but 0, so it must not count as found.
    fill({{"A1C", 1}, {"A3C", 1}, {"A8C", 1}, {"A2C", 0}});
    openMenu();
    EXPECT_EQ(menu().tongsao, c.stars);
    EXPECT_EQ(menu().tongAtf, 3);
    EXPECT_EQ(component<UiLabel>("Screen/Top/Stars").text, std::to_string(c.stars) + "/180");
  }
}

TEST_F(FrontEndTest, TheGiftShowsTwicePerVisitAndAWatchedVideoAddsAHundredDiamonds) {
  store().writeInt("_DM", 7);
  createObject("Ads").add<AdCreator>();
  runFrames(1);
  // The ads are made ready before the menu opens, so that the menu has a video to offer. Each one
  // lasts half a second here.
  ads().initialise({true, true});
  ads().settings.seconds = 0.5f;
  openMenu();
  Object& gift = *menu().GiftAdsImg;
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(runUntil([&] { return gift.active(); }, 3));
    menu().ShowFullAd();
    EXPECT_FALSE(gift.active());
    // The diamonds go from 7 to 107 after the first video and to 207 after the second; the store
    // must hold the same sum as the menu.
    ASSERT_TRUE(runUntil([&] { return menu().dm == 7 + 100 * (round + 1); }, 3));
    EXPECT_EQ(store().readInt("_DM"), menu().dm);
  }
  runSeconds(5);
  EXPECT_FALSE(gift.active());
  EXPECT_EQ(menu().adhas, 0);

  // From here videos end without being watched through. The gift still appears on the new visit,
  // but the sum stays at 207.
  ads().settings.completes = false;
  openMenu();  // A new visit: two more.
  // The gift is looked up afresh, since the earlier reference belonged to the menu of the previous
  // visit.
  ASSERT_TRUE(runUntil([&] { return menu().GiftAdsImg->active(); }, 3));
  menu().ShowFullAd();
  runSeconds(2);
  EXPECT_EQ(menu().dm, 207);
}

TEST_F(FrontEndTest, ClearingTheStagesTouchesOnlyTheLevelKeys) {
  fill({{"1", 3}, {"2", 2}, {"45", 1}, {"_Gold", 50}, {"A1C", 1}});
  openMenu();
  // A level key is made of digits alone, such as "45"; "_Gold" and "A1C" are not. The test for an
  // empty key is needed because all_of is true for an empty string.
  auto isLevel = [](const std::string& key) {
    return !key.empty() && std::ranges::all_of(key, [](char c) { return std::isdigit(c); });
  };
  auto others = [&] {
    Store::Entries kept;
    for (const auto& [key, value] : store().entries())
      if (!isLevel(key)) kept.emplace(key, value);
    return kept;
  };
  // Taken after the menu has opened, so that keys written by the opening itself do not count as
  // changes made by the clearing.
  const Store::Entries before = others();
  menu().ClearStages();
  // Level 1 goes back to open without stars and all others to locked, including those that had no
  // key set by this test, such as 60.
  for (int n = 1; n <= 60; ++n) EXPECT_EQ(store().readInt(std::to_string(n)), n == 1 ? 0 : -1) << n;
  EXPECT_EQ(others(), before);
}

TEST_F(FrontEndTest, ThePlayButtonIsInsetByTheScreensShape) {
  // Several pairs sit close to a step: 1.78 still gives no inset while 1.79 gives 20, so a limit
  // moved slightly shows up here.
  for (const auto& [aspect, inset] : std::vector<std::pair<float, float>>{
           {1.5f, 0}, {1.78f, 0}, {1.79f, 20}, {1.91f, 20}, {2.0f, 30}, {2.1f, 35}, {2.17f, 40}, {2.2f, 42}})
    EXPECT_EQ(PlayButtonRatioFix::insetFor(aspect), inset) << aspect;
}

TEST_F(FrontEndTest, TheWorldArtFollowsTheFurthestOpenWorldAndTheMusicToggleMutesAll) {
  // Level 21 is open and 41 is locked, so the second world is the furthest one open. Only its art
  // may show, although the first world is open too.
  fill({{"41", -1}, {"21", 0}});
  openMenu();
  EXPECT_FALSE(object("Screen/Art/World1").switchedOn());
  EXPECT_TRUE(object("Screen/Art/World2").switchedOn());
  EXPECT_FALSE(object("Screen/Art/World3").switchedOn() || object("Screen/Art/World4").switchedOn());

  MainPanelSellect& toggle = component<MainPanelSellect>("Screen/Top/Music");
  EXPECT_TRUE(toggle.musicOn);
  toggle.MusicOnOff();
  EXPECT_EQ(masterVolume(), 0);
  EXPECT_EQ(store().readInt("MusicOn"), 0);
  EXPECT_EQ(toggle.MusicTheme->volume, 0);
  toggle.MusicOnOff();
  EXPECT_EQ(masterVolume(), 1);
  // The theme returns to its own 0.5 while the master volume returns to 1, so the two are restored
  // separately.
  EXPECT_EQ(toggle.MusicTheme->volume, 0.5f);
}

TEST_F(FrontEndTest, AFreshMapOpensTheFirstLevelAndShowsStarsLocksAndBossButtons) {
  fill({{"2", 1}, {"3", 2}, {"4", 3}, {"5", 7}, {"20", 0}});
  openMenu();
  // Neither "1" nor "6" was filled in: the first level is written as open, a later one as locked.
  EXPECT_EQ(store().readInt("1"), 0);
  EXPECT_EQ(store().readInt("6"), -1);
  EXPECT_FALSE(store().has("60"));  // Until its strip shows.
  showStrip("Mountain");
  EXPECT_EQ(store().readInt("60"), -1);
  showStrip("Bamboo");
  const MapManager& bamboo = strip("Bamboo");
  // Levels 1 to 5 hold 0, 1, 2, 3 and 7 stars; anything above three shows the three-star picture.
  const std::vector<Sprite> expected{bamboo.star0, bamboo.star1, bamboo.star2, bamboo.star3, bamboo.star3};
  for (int n = 1; n <= 5; ++n) {
    EXPECT_EQ(level(n).Stars->sprite, expected[n - 1]) << n;
    EXPECT_FALSE(level(n).Lock->switchedOn());
    EXPECT_EQ(level(n).lvlNumb->text, std::to_string(n));
  }
  EXPECT_TRUE(level(6).Lock->switchedOn());
  EXPECT_FALSE(level(6).ImgStar->switchedOn());

  EXPECT_TRUE(level(10).BossLevel);
  EXPECT_TRUE(level(10).Lock->switchedOn());
  // Level 20 is a boss with 0 stored: open, so its picture shows without a lock, and its label
  // stays empty where an ordinary button has its number.
  EXPECT_TRUE(level(20).ImgStar->switchedOn() && !level(20).Lock->switchedOn());
  EXPECT_EQ(level(20).lvlNumb->text, "");
}

// The finish of a level saves the next one open, and its button on the map opens with it: into the next
// world's strip, and onto the last boss.
TEST_F(FrontEndTest, FinishingALevelOpensTheNextOnTheMapAcrossTheWorldsAndOntoTheLastBoss) {
  const struct {
    int finished, next;
    const char* strip;
  } cases[] = {{20, 21, "Forest"}, {40, 41, "Mountain"}, {59, 60, "Mountain"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.finished);
    const std::string next = std::to_string(c.next);
    openMenu();
    showStrip(c.strip);  // A strip shown writes its missing keys locked.
    EXPECT_TRUE(level(c.next).Lock->switchedOn());
    openLevel("", joinText(R"("currentLevel": ")", c.finished, R"(", "nextLevel": ")", next, '"'));
    // The next level's key already holds -1 from the strip shown above, so the finish has to
    // overwrite a locked key and not merely fill a missing one.
    hub().Finish(0);
    EXPECT_EQ(store().readInt(next), 0);
    openMenu();
    showStrip(c.strip);
    EXPECT_FALSE(level(c.next).Lock->switchedOn());
    EXPECT_TRUE(level(c.next).ImgStar->switchedOn());
  }
  EXPECT_TRUE(level(60).BossLevel);
  EXPECT_EQ(level(60).lvlNumb->text, "");
}

TEST_F(FrontEndTest, ArtifactMarksShowOnlyOnceTheRevealingArtifactIsFound) {
  fill({{"3", 1}, {"10", 0}, {"A3C", 0}, {"A5C", 0}});
  store().writeText("A1", "30");  // Already rolled.
  // The text is the number of the level that holds the artifact: "A5" marks the button of level 3
  // and "A6" that of level 10.
  store().writeText("A5", "3");
  store().writeText("A6", "10");
  openMenu();
  EXPECT_FALSE(level(3).atfOff->switchedOn() || level(3).atfOn->switchedOn());

  // "A3C" is the artifact that reveals the marks. With it found, level 3 shows the mark of one not
  // yet found; "A5C" at 1 later swaps that for the found mark.
  store().writeInt("A3C", 1);
  openMenu();
  EXPECT_TRUE(level(3).atfOff->switchedOn());
  EXPECT_FALSE(level(3).atfOn->switchedOn());
  EXPECT_FALSE(level(10).atfOff->switchedOn());  // A boss button shows none.

  store().writeInt("A5C", 1);
  openMenu();
  EXPECT_TRUE(level(3).atfOn->switchedOn());
  EXPECT_FALSE(level(3).atfOff->switchedOn());
}

TEST_F(FrontEndTest, EachStripSlidesToItsFurthestOpenLevel) {
  // Levels 21 to 27 are open, and the strip counts from 0 at its first level, so the furthest is
  // 27 - 21 = 6. Mountain has none open and stays at index 0.
  for (int n = 21; n <= 27; ++n) store().writeInt(std::to_string(n), 0);
  openMenu();
  showStrip("Forest");
  EXPECT_EQ(strip("Forest").maxedLevel, 6);
  EXPECT_FLOAT_EQ(strip("Forest").content->object().localPosition().x, strip("Forest").target[6]);
  showStrip("Mountain");
  EXPECT_EQ(strip("Mountain").maxedLevel, 0);
  EXPECT_FLOAT_EQ(strip("Mountain").content->object().localPosition().x, strip("Mountain").target[0]);
}

TEST_F(FrontEndTest, ASecondTapEntersTheLevelAndATapElsewhereMovesTheSelection) {
  fill({{"2", 0}});
  openMenu();
  level(1).Click();
  EXPECT_TRUE(level(1).Clicking && level(1).VangSang->switchedOn());
  EXPECT_TRUE(strip("Bamboo").enterBtn->object().switchedOn());
  level(2).Click();
  EXPECT_FALSE(level(1).Clicking);
  EXPECT_TRUE(level(2).Clicking);
  EXPECT_EQ(strip("Bamboo").enterBtn->lvName, "2");
  level(3).Click();  // Locked: all deselected.
  EXPECT_FALSE(level(2).Clicking || strip("Bamboo").enterBtn->object().switchedOn());

  // The tap on the locked level cleared the selection, so it takes two taps again: one to select,
  // one to enter.
  level(1).Click();
  level(1).Click();
  runFrames(2);
  EXPECT_EQ(sceneName(), "b1");
}

TEST_F(FrontEndTest, TheEnterButtonTakesOnePressAndAMissingLevelIsRefused) {
  fill({{"21", 0}});
  openMenu();
  EnterBtn& forest = *strip("Forest").enterBtn;
  level(21).Click();
  EXPECT_EQ(forest.lvName, "21");
  forest.lvName = "99";  // No level has that number, so its scene file is missing: the menu stays.
  forest.Enter();
  runFrames(2);
  EXPECT_EQ(sceneName(), "Select");
  EXPECT_THAT(takeErrors(), testing::HasSubstr("b99"));
  // A refused press leaves the name as it was, without the "b" put before it, so a further press
  // would not build on "b99".
  EXPECT_EQ(forest.lvName, "99");

  EnterBtn& enter = *strip("Bamboo").enterBtn;
  level(1).Click();
  enter.Enter();
  enter.Enter();
  // Had the second press been taken, the prefix would have been added twice. This is read before
  // any frame runs, because the scene change takes the button away.
  EXPECT_EQ(enter.lvName, "b1");
  runFrames(2);
  EXPECT_EQ(sceneName(), "b1");
}

TEST_F(FrontEndTest, ConsentIsAskedOnceAndADeclineQuitsAndAsksAgainWithTimeStopped) {
  open("Boot");
  Object& popup = object("Boot/Consent");
  // The popup is due at about one second: absent at 0.9 s, there at 1.1 s.
  runSeconds(0.9);
  EXPECT_FALSE(popup.switchedOn());
  runSeconds(0.2);
  EXPECT_TRUE(popup.switchedOn());
  EXPECT_EQ(timeScale(), 1);

  GDPRController& consent = component<GDPRController>("Boot");
  consent.OnUserClickPrivacyPolicy();
  EXPECT_THAT(opened, ElementsAre("https://zekri.example/privacy"));
  consent.OnUserClickCancel();
  // A decline is stored as 0, which differs from a missing key: the next boot asks again, and this
  // time stops the clock while it waits.
  EXPECT_EQ(store().readInt("npa"), 0);
  EXPECT_TRUE(engine.quitRequested());

  open("Boot");
  runSeconds(1.1);
  EXPECT_TRUE(object("Boot/Consent").switchedOn());
  EXPECT_EQ(timeScale(), 0);
  component<GDPRController>("Boot").OnUserClickAccept();
  // Accepting must set the clock running again, or the game would stay frozen behind the closed
  // popup.
  EXPECT_EQ(timeScale(), 1);
  EXPECT_EQ(store().readInt("npa"), 1);

  open("Boot");
  runSeconds(1.5);
  EXPECT_FALSE(object("Boot/Consent").switchedOn());

  // With the stored answer removed the popup would be due again, so only the flag cleared below
  // can keep it away. The flag has to be cleared before the one-second delay has passed.
  store().remove("npa");
  open("Boot");
  component<GDPRController>("Boot").NeedToCheck = false;
  runSeconds(1.5);
  EXPECT_TRUE(object("Boot/Consent").switchedOn() == false);
}

TEST_F(FrontEndTest, OneConnectivityServiceServesTheRun) {
  open("Boot");
  runFrames(1);
  const Ref<InternetManager> first = InternetManager::Instance;
  ASSERT_TRUE(first);
  openMenu();
  // The service made in Boot is still the same object after the change of scene, and the search
  // below finds no second one beside it.
  EXPECT_EQ(InternetManager::Instance, first);
  EXPECT_THAT(findAllByType<InternetManager>(), ElementsAre(first));
  runSeconds(2.1);
  EXPECT_TRUE(first->linkSeen);
  EXPECT_TRUE(first->IsConnectedToInternet);
}

}  // namespace
}  // namespace game
