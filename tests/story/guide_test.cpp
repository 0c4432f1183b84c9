// The shrine guide, the one-time hints and the story scene's director.
#include "core/main_events_log.h"
#include "platform/animation.h"
#include "platform/store.h"
#include "platform/tween.h"
#include "story/cot_truyen_leader.h"
#include "story/shrine_guide.h"
#include "tests/story/story_test.h"

namespace game {
namespace {

using testing::HasSubstr;

// These tests run the shrine guide, the one-time hints and the music director in whole scenes and
// judge them by what can be seen after a number of frames. GuideTest and HintTest build on the
// level of StoryTest, move the hero into a trigger and watch objects, hold and store. DirectorTest
// opens the Story scene itself and looks at two Speaker components. Times add up within a test, so
// changing one wait shifts the checks after it. The store outlives a scene, which is why the hint
// tests set their key before they open one.
class GuideTest : public StoryTest {};

TEST_F(GuideTest, TheGuideSpeaksWhenTheHeroTalksThenTurnsIfAskedAndWalksOff) {
  for (const bool turns : {true, false}) {
    SCOPED_TRACE(turns);
    // The stand-in sends the shrine the hero's own messages, at his times.
    openStory(joinText(R"({"template": "story/shrine_guide", "position": [0, 0],
        "overrides": {"Guide": {"components": {"NPCScript": {"TalkTime": 3, "QuayLaiKhong": )", turns ? "true" : "false", R"(}}}}},
        {"name": "StandIn", "layer": 2, "position": [3, 0], "components": {
          "BoxShape": {"size": [1, 4], "offset": [0, 1], "trigger": true},
          "ShrineTalkStandIn": {"shrine": "/ShrineGuide/Shrine"}}})"));
    EXPECT_FLOAT_EQ(hero().talkTime, 3);
    EXPECT_EQ(hero().talkStyle, 1);
    Object& guide = object("ShrineGuide/Guide");
    const Vec3 start = guide.position();
    EXPECT_FLOAT_EQ(object("ShrineGuide/Guide/Look").localScale().x, -1);  // As authored: facing the hero.

    // The waits add up from here. The words show between 0.5 and 1.1 s. The guide stands still at
    // 3.9 s and walks at 4.1 s, so the TalkTime of 3 counts from the words at 1 s, not from the
    // hero's arrival. By 5.2 s the shrine is far above the scene and the hero is free.
    placeHero({3, 1.2f});
    runSeconds(0.5);
    EXPECT_TRUE(held());
    EXPECT_FALSE(object("ShrineGuide/Guide/Words").active());
    runSeconds(0.6);
    EXPECT_TRUE(object("ShrineGuide/Guide/Words").active());  // 1 s after the talk began.
    runSeconds(2.8);
    EXPECT_FALSE(pathTweenOn(guide)->playing());
    runSeconds(0.2);
    EXPECT_TRUE(pathTweenOn(guide)->playing());  // After the talk time.
    // Only QuayLaiKhong differs between the two passes: with true the look flips from -1 to 1,
    // with false it keeps its side while the guide walks off.
    EXPECT_FLOAT_EQ(object("ShrineGuide/Guide/Look").localScale().x, turns ? 1 : -1);
    runSeconds(1.1);
    EXPECT_GT(object("ShrineGuide/Shrine").position().y, 2900);
    EXPECT_FALSE(held());
    runSeconds(5);
    EXPECT_GT(guide.position().x, start.x + 9);
  }
}

class HintTest : public StoryTest {
 protected:
  // A negative value stands for a missing key. The text in `second` is put right behind the first
  // object, so it must bring its own leading comma.
  void openHints(int stored, const std::string& second = "") {
    if (stored < 0)
      platform::store().remove("hintTest");
    else
      platform::store().writeInt("hintTest", stored);
    openStory(R"({"name": "Hint", "template": "story/hint", "position": [0, 0],
                  "overrides": {"Area": {"components": {"HuongDan": {"nameGuild": "hintTest"}}}}})" + second);
  }
  // The count comes first because object() throws on a missing path, and Area is looked up only
  // while both children are there.
  bool hintHere() { return object("Hint").children().size() == 2 && !object("Hint/Area").beingDestroyed(); }
};

TEST_F(HintTest, AHintShowsOnceAndIsRememberedUnderItsName) {
  struct Case {
    int stored;
    bool shown;
  };
  for (const Case& c : {Case{-1, true}, Case{1, true}, Case{2, false}}) {
    SCOPED_TRACE(c.stored);
    openHints(c.stored);
    // Opening the scene already writes 1 for a missing key; a stored 1 or 2 stays as it was.
    EXPECT_EQ(platform::store().readInt("hintTest"), c.stored == 2 ? 2 : 1);
    runFrames(1);
    EXPECT_EQ(hintHere(), c.shown);
    if (!c.shown) continue;
    placeHero({0, 1.2f});
    runFrames(2);
    EXPECT_TRUE(object("Hint/Popup").active());
    EXPECT_TRUE(hub().pausing);
    EXPECT_EQ(timeScale(), 1);  // A hint does not stop time.
    // The key moves to 2 as the popup opens, not when it is closed.
    EXPECT_EQ(platform::store().readInt("hintTest"), 2);
    EXPECT_FALSE(hintHere());
    object("Hint/Popup").send("OnPress_IE");
    runFrames(1);
    EXPECT_FALSE(hub().pausing);
    EXPECT_EQ(object("Hint").children().size(), 0u);
  }
}

TEST_F(HintTest, HintsWithOneNameShareTheirFlagAndAStrangeValueIsTold) {
  openHints(-1, R"(, {"name": "Twin", "template": "story/hint", "position": [30, 0],
                     "overrides": {"Area": {"components": {"HuongDan": {"nameGuild": "hintTest"}}}}})");
  // The hero touches the hint at x 0 only; its twin stands at x 30.
  placeHero({0, 1.2f});
  runFrames(2);
  openHints(2, R"(, {"name": "Twin", "template": "story/hint", "position": [30, 0],
                    "overrides": {"Area": {"components": {"HuongDan": {"nameGuild": "hintTest"}}}}})");
  runFrames(1);
  EXPECT_EQ(object("Twin").children().size(), 1u);  // Only the popup is left.

  // A value outside the known ones is reported but does not remove the hint. The error has to be
  // taken, or the fixture fails the test at its end.
  openHints(5);
  EXPECT_THAT(takeErrors(), HasSubstr("\"hintTest\" holds 5"));
  runFrames(1);
  EXPECT_TRUE(hintHere());

  // This scene must fail to open, so the variant that returns false is used; openObjects would
  // throw.
  EXPECT_FALSE(tryOpenObjects(R"({"template": "story/hint", "overrides": {"Area": {"components": {"HuongDan": {"nameGuild": "", "mainEvenLogScript": null}}},
      "Popup": {"components": {"Guid": {"mainEventLogScript": null}}}}})"));
  EXPECT_THAT(takeErrors(), HasSubstr("nameGuild"));
}

class DirectorTest : public StoryTest {
 protected:
  void SetUp() override {
    open("Story");
    // Without this the scene's own animation could start another change of music in the middle of
    // a measured fade.
    component<AnimationMachine>("Director").setEnabled(false);  // The tale's own changes of music wait.
    director().ChangeDuration = 2;
    director().maxVol = 0.5f;
  }
  CotTruyenLeader& director() { return component<CotTruyenLeader>("Director"); }
  Speaker& main() { return component<Speaker>("Director/Main"); }
  Speaker& second() { return component<Speaker>("Director/Second"); }
};

TEST_F(DirectorTest, ChangesOfMusicCrossFadeAndAlternateTheSources) {
  director().ChuyenNhac(Sound("music/boss"));
  EXPECT_EQ(second().clip.name(), "music/boss");
  // Half of the 2 s fade at a maxVol of 0.5 puts both sources at 0.25, one falling and one rising.
  runSeconds(1);
  EXPECT_NEAR(main().volume, 0.25f, 0.02f);
  EXPECT_NEAR(second().volume, 0.25f, 0.02f);
  director().GiamAm();  // The same way during its own fade: it goes on from where it is.
  // In all 2.1 s have passed since the change. Had GiamAm started the fade afresh, 0.9 s of it
  // would still be left.
  runSeconds(1.1);
  EXPECT_FALSE(director().Giaming);
  EXPECT_FALSE(main().isPlaying());
  EXPECT_FLOAT_EQ(second().volume, 0.5f);

  director().ChuyenNhac(Sound("music/level1"));  // Back to the first source.
  EXPECT_TRUE(director().MainPlaying);
  EXPECT_EQ(main().clip.name(), "music/level1");
  // No frame runs between the two calls, so MainPlaying flips at the call itself and not at the
  // end of a fade.
  director().ChuyenNhac(Sound("music/level2"));  // Within the fade: the other way again.
  EXPECT_FALSE(director().MainPlaying);
  EXPECT_TRUE(director().Giaming);
  EXPECT_EQ(second().clip.name(), "music/level2");
  runSeconds(2.1);
  EXPECT_FALSE(main().isPlaying());
  EXPECT_TRUE(second().isPlaying());
}

TEST_F(DirectorTest, TheTaleEndsInTheFirstLevelAndPlayGoesThereAtOnce) {
  // SetUp switched the Director's animation off in its own copy of the scene. Opening it again
  // brings the animation back, and the tale ends between 14 and 15 s.
  open("Story");
  runSeconds(14);
  EXPECT_EQ(sceneName(), "Story");
  runSeconds(1);
  EXPECT_EQ(sceneName(), "b1");

  open("Story");
  clickOn("Buttons/Play");
  EXPECT_EQ(sceneName(), "b1");
}

}  // namespace
}  // namespace game
