// The level's music: the rotation, the cross-fades, the snow levels' springs and the sound button.
#include "core/theme_controller.h"
#include "platform/store.h"
#include "tests/support/level_test.h"

namespace game {
namespace {

// A bare field without enclosing braces, so a test can append more fields after a comma. The
// stored "Theme" number indexes this list from 0 to 4.
constexpr const char* kFiveTracks =
    R"("themeMusicClip": ["music/level1", "music/level2", "music/level3", "music/menu", "music/story"])";

// start() may run several times in one test: each call opens a level anew while the store keeps
// its values. The accessors look the controller up through Instance() on each call, so they follow
// the newest level; a reference kept across start() would not.
class ThemeTest : public LevelTest {
 protected:
  void start(const std::string& musicFields = kFiveTracks, const std::string& hubFields = "",
             const std::string& objects = "") {
    // The separating comma is added only when there are further objects, since a trailing one
    // would spoil the JSON list.
    openLevel(R"({"template": "core/music", "components": {"ThemeController": {)" + musicFields + "}}}" +
                  (objects.empty() ? "" : "," + objects),
              hubFields);
    runFrames(1);
  }
  ThemeController& music() { return *ThemeController::Instance(); }
  Speaker& main() { return *music().AudioSource_Music_Main; }
  Speaker& second() { return *music().AudioSource_Music_Phu; }
  // Returns one object without a leading comma; callers that pass two must join them with one
  // themselves.
  std::string trigger(const std::string& name, float x, const std::string& fields) {
    return R"({"template": "core/theme_trigger", "name": ")" + name + R"(", "position": [)" + std::to_string(x) +
           R"(, 1], "components": {"ThemeTrigger": {)" + fields + "}}}";
  }
};

TEST_F(ThemeTest, EachLevelPlaysTheTrackAfterThePreviousOne) {
  struct Case {
    int stored;
    std::string playing;
    int next;
  };
  // The stored number is the track to play, and its successor is saved. So 2 plays level3 and
  // leaves 3, while 4 plays the last track and wraps to 0. The 5 lies past the end and falls back
  // to the first track, leaving 1.
  for (const Case& c : {Case{-1, "music/level1", 1}, Case{2, "music/level3", 3}, Case{4, "music/story", 0},
                        Case{5, "music/level1", 1}}) {
    SCOPED_TRACE(c.stored);
    // -1 means that the key is absent. Reading it then gives 0, which is why the check before the
    // save uses max(stored, 0).
    if (c.stored < 0)
      store().remove("Theme");
    else
      store().writeInt("Theme", c.stored);
    start();
    EXPECT_EQ(main().clip.name(), c.playing);
    EXPECT_TRUE(main().isPlaying());
    runSeconds(1.9);
    EXPECT_EQ(store().readInt("Theme"), std::max(c.stored, 0));  // Nothing is stored before 2 s.
    runSeconds(0.2);
    EXPECT_EQ(store().readInt("Theme"), c.next);
  }
}

TEST_F(ThemeTest, AnEmptyTrackListIsRefusedNamingTheField) {
  EXPECT_FALSE(tryOpenObjects(R"({"template": "core/music", "components": {"ThemeController": {"themeMusicClip": []}}})"));
  EXPECT_THAT(takeErrors(), testing::HasSubstr("themeMusicClip"));
}

TEST_F(ThemeTest, ATrackTriggerInTheFirstSecondsAdvancesTheRotationOnceAndIgnoresASecondSoon) {
  store().writeInt("Theme", 1);
  start(kFiveTracks, "", trigger("First", 0, R"("themeStyle": "DoanDauJapan")") + "," +
                             trigger("Second", 0, R"("themeStyle": "DoanDauJapan")"));
  // One second in, the save due at 2 s has not happened and "Theme" is still 1. The trigger
  // therefore plays track 1 on the second source and stores 2.
  runSeconds(1);
  placeHero({0, 1.2f});
  runFrames(3);
  // Both triggers heard him within the same moment: the second changes nothing.
  EXPECT_TRUE(music().chuyennhacroi);
  EXPECT_FALSE(music().MainPlaying);
  EXPECT_EQ(second().clip.name(), "music/level2");  // "Theme" still named the playing track.
  EXPECT_EQ(store().readInt("Theme"), 2);
  music().ThemeChange();  // Within a second of the last change: ignored.
  // This wait passes both the 2 s mark of the timed save and the one-second lockout, so the next
  // ThemeChange() is accepted.
  runSeconds(1.5);
  EXPECT_EQ(store().readInt("Theme"), 2);  // Nor does the timed save advance it.

  music().ThemeChange();
  EXPECT_TRUE(music().MainPlaying);
  EXPECT_EQ(main().clip.name(), "music/level3");
  EXPECT_EQ(store().readInt("Theme"), 3);
}

TEST_F(ThemeTest, ACrossFadeMovesTheVolumeFromOneSourceToTheOtherAndStopsTheFirst) {
  start(std::string(kFiveTracks) + R"(, "ChangeDuration": 2, "maxVol": 0.5)");
  music().ChuyenNhac(Sound("music/boss"));
  // Halfway through the 2 s fade each source stands at half of maxVol, 0.25. After 2.1 s the fade
  // must have ended exactly on 0.5, with no rounding left over.
  runSeconds(1);
  EXPECT_NEAR(main().volume, 0.25f, 0.02f);
  EXPECT_NEAR(second().volume, 0.25f, 0.02f);
  runSeconds(1.1);
  EXPECT_FALSE(music().Giaming);
  EXPECT_FALSE(main().isPlaying());
  EXPECT_FLOAT_EQ(second().volume, 0.5f);
  EXPECT_TRUE(second().isPlaying());
}

TEST_F(ThemeTest, OnASnowLevelTheSpringFadeReversesFromWhereItStood) {
  start(std::string(kFiveTracks) + R"(, "BaoVol": 1, "LuaVol": 1)", R"("freezzLevel": true)",
        trigger("Clip", 10, R"("themeStyle": "Clip", "AudioClipR": ["music/boss"])"));
  EXPECT_TRUE(music().BaoTuyet);
  EXPECT_EQ(main().clip.name(), "music/blizzard");
  EXPECT_EQ(second().clip.name(), "music/hot_spring");
  music().GiamAm();
  // Sixty frames bring vol2 to about 0.3, that is 0.005 a frame. The tolerance of 0.011 allows for
  // two frames more or less.
  runFrames(60);
  const float inside = music().vol2;
  EXPECT_NEAR(inside, 0.3f, 0.011f);
  music().TangAm();
  // The way back uses the same step, so 20 frames take off 0.1 from the volume reached, not from
  // full volume.
  runFrames(20);
  EXPECT_NEAR(music().vol2, inside - 0.1f, 0.011f);
  EXPECT_NEAR(music().vol1 + music().vol2, 1, 1e-5);
  // About 0.2 is left, which needs 40 frames; 60 are enough to reach silence and stop both spring
  // sources.
  runFrames(60);
  EXPECT_FALSE(music().Tanging);
  EXPECT_FALSE(second().isPlaying() || music().AudioSource_Music_Lua->isPlaying());

  // A clip trigger goes, and the music stays.
  placeHero({10, 1.2f});
  runFrames(3);
  EXPECT_TRUE(findAllByType<ThemeTrigger>().empty());
  EXPECT_EQ(main().clip.name(), "music/blizzard");
  EXPECT_FALSE(music().chuyennhacroi);
}

TEST_F(ThemeTest, TheSoundButtonMutesTheWholeGameAndIsRemembered) {
  start();
  EXPECT_EQ(masterVolume(), 1);
  music().MusicOnOff();
  EXPECT_EQ(masterVolume(), 0);
  EXPECT_EQ(store().readInt("MusicOn"), 0);
  EXPECT_EQ(music().musicOnOffImage->sprite, music().mOff);

  start();  // The next level starts silent.
  EXPECT_FALSE(music().musicOn);
  EXPECT_EQ(masterVolume(), 0);
  EXPECT_FALSE(main().isPlaying());
  // The main source was not playing after this silent start, so switching the sound on has to
  // start it as well as raise the master volume.
  music().MusicOnOff();
  EXPECT_EQ(masterVolume(), 1);
  EXPECT_TRUE(main().isPlaying());
  EXPECT_EQ(store().readInt("MusicOn"), 1);
  EXPECT_EQ(music().musicOnOffImage->sprite, music().mOn);
}

}  // namespace
}  // namespace game
