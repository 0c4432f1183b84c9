// Trigger volumes: one-shot and repeating actions, delays, tutorial hints and pauses, remembered flags.
#include "level/guide_trigger.h"
#include "level/trigger_action.h"
#include "level/trigger_action_tween.h"
#include "level/trigger_guild.h"
#include "level/trigger_pause.h"
#include "platform/describe.h"
#include "platform/store.h"
#include "platform/tween.h"
#include "tests/support/level_test.h"

namespace game {

// Counts the "Ping" messages it hears.
class PingProbe : public Component {
 public:
  void Ping() { ++pings; }
  int pings = 0;
};

// The triggers below name this message in their scene text, so the operation has to be registered
// under the same name.
COMPONENT(PingProbe) {
  STATE(pings);
  OPERATIONS(Ping);
}

namespace {

class TriggersTest : public LevelTest {
 protected:
  // A trigger at x 0 that the hero is taken in and out of.
  void enterTrigger() { placeHero({0, 1.5f}); runFrames(1); }
  void leaveTrigger() { placeHero({-20, 1.5f}); runFrames(1); }
  // A trigger that has been used up, or is still busy, has its shape switched off, so the shape
  // tells whether it can be entered.
  bool armed(const std::string& path) { return object(path).get<Shape>()->enabled(); }
};

TEST_F(TriggersTest, AnActionOnADestroyedTargetDoesNothingAndStaysArmed) {
  playLevel(R"({"name": "Bell", "position": [10, 5], "components": {"PingProbe": {}}},
    {"name": "Trigger", "template": "level/trigger_action", "position": [0, 2],
     "components": {"TriggerAction": {"type": "SendMess", "Target": "/Bell", "message": "Ping"}}})");
  // The bell goes only after the level has loaded, so the path was good then and the trigger is
  // left with a target that is gone. The action must be skipped without an error and without using
  // the trigger up.
  object("Bell").destroy();
  runFrames(1);
  enterTrigger();
  runSeconds(0.2);
  EXPECT_TRUE(armed("Trigger"));
  EXPECT_THAT(takeErrors(), testing::IsEmpty());
}

TEST_F(TriggersTest, AnActionFiresOnceOrOnEveryEntryEachAfterItsDelay) {
  for (const bool autoKill : {true, false}) {
    SCOPED_TRACE(autoKill);
    playLevel(joinText(R"({"name": "Bell", "position": [10, 5], "components": {"PingProbe": {}}},
      {"name": "Trigger", "template": "level/trigger_action", "position": [0, 2],
       "components": {"TriggerAction": {"type": "SendMess", "Target": "/Bell", "message": "Ping", "Delay": 0.5,
                                        "autoKill": )", autoKill ? "true" : "false", "}}}"));
    PingProbe& bell = component<PingProbe>("Bell");
    enterTrigger();
    runSeconds(0.4);
    EXPECT_EQ(bell.pings, 0) << "before the delay";
    runSeconds(0.2);
    EXPECT_EQ(bell.pings, 1) << "the hero's two shapes are one entry";
    // He has to go out first: standing inside is no new entry. The second one pings again only if
    // autoKill is false, since otherwise the shape is off by then.
    leaveTrigger();
    enterTrigger();
    runSeconds(0.6);
    EXPECT_EQ(bell.pings, autoKill ? 1 : 2);
    EXPECT_EQ(armed("Trigger"), !autoKill);
  }
}

TEST_F(TriggersTest, ARepeatingTweenTriggerPlaysRewindsAndRearms) {
  // Delay 0.2, DelayRestart 0.5, TimeToWork 0.3, a path of 1 s: armed again 2 s after the entry.
  playLevel(R"({"name": "Lift", "position": [10, 1], "components": {"Tween": {"kind": "Path", "points": [[0, 4]]}}},
    {"name": "Signal", "position": [10, 8]},
    {"name": "Trigger", "template": "level/trigger_action_tween", "position": [0, 2],
     "components": {"TriggerActionTween": {"Target": "/Lift", "action": "LamNhieuLan", "Delay": 0.2,
                                           "DelayRestart": 0.5, "TimeToWork": 0.3, "RungObj": "/Signal"}}})");
  // The path must stay on the lift when it is done, as the next entry plays it again.
  Tween& path = *pathTweenOn(object("Lift"));
  EXPECT_FALSE(path.removedWhenDone);
  enterTrigger();
  runSeconds(0.3);
  EXPECT_TRUE(path.playing());
  EXPECT_FALSE(armed("Trigger"));
  runSeconds(0.5);  // 0.8: rewinding.
  EXPECT_FALSE(object("Signal").active());
  // The four times add up to 0.2 + 0.5 + 0.3 + 1 = 2 s, so the looks at 1.9 and 2.1 fall on either
  // side of the rearming.
  runSeconds(1.1);  // 1.9: not yet.
  EXPECT_FALSE(armed("Trigger"));
  runSeconds(0.2);
  EXPECT_TRUE(armed("Trigger"));
  EXPECT_TRUE(object("Signal").active());
  EXPECT_THAT(object("Lift").position(), IsNear(Vec3{10, 1, 0}, 0.01f)) << "back at its start";
}

// A rotation has no path to rewind, and no delay is given, so only 0.5 + 0.3 = 0.8 s count; the
// looks at about 0.7 and 0.9 fall on either side.
TEST_F(TriggersTest, APathlessRepeatingTriggerRearmsAfterTheRestartAndWorkTimes) {
  playLevel(R"({"name": "Sign", "position": [10, 5], "components": {"Tween": {"kind": "Rotate", "degrees": 90}}},
    {"name": "Trigger", "template": "level/trigger_action_tween", "position": [0, 2],
     "components": {"TriggerActionTween": {"type": "PlayTween", "Target": "/Sign", "action": "LamNhieuLan",
                                           "DelayRestart": 0.5, "TimeToWork": 0.3}}})");
  enterTrigger();
  // He is out when the trigger is armed again, so no new entry can switch it off before the check.
  leaveTrigger();
  runSeconds(0.7);
  EXPECT_FALSE(armed("Trigger"));
  runSeconds(0.2);
  EXPECT_TRUE(armed("Trigger"));
}

class TutorialHintTest : public TriggersTest {
 protected:
  void openHint(float timeFreeze = 1) {
    playLevel(joinText(R"({"name": "Jump", "active": false}, {"name": "Hint", "template": "level/guide_trigger",
      "position": [0, 2], "components": {"GuideTrigger": {"G": "hint_jump", "mainBtn": "/Jump", "timeFreeze": )",
                       timeFreeze, "}}}"));
  }
  GuideTrigger& guide() { return component<GuideTrigger>("Hint"); }
};

TEST_F(TutorialHintTest, AHintStopsTimeAndClosesOnlyAfterItsRealSeconds) {
  openHint(1);
  // Loading the level already stores the key with 0, before the hint has been shown; it turns to 1
  // only when the hint is closed.
  EXPECT_EQ(engine.store().readInt("hint_jump"), 0);
  EXPECT_TRUE(engine.store().has("hint_jump"));
  enterTrigger();
  EXPECT_EQ(timeScale(), 0);
  EXPECT_TRUE(object("Hint/Hint").active());
  EXPECT_TRUE(object("Jump").active());
  EXPECT_FALSE(object("Hub/Hud/Play/Pause").active());

  runSeconds(0.5);  // Real time: the game's own clock stands still.
  guide().Resume();
  EXPECT_EQ(timeScale(), 0) << "too early";
  EXPECT_EQ(engine.store().readInt("hint_jump"), 0);

  // 0.5 and 0.6 make 1.1 s of real time, past the 1 s the hint must stay, so the same closing that
  // was refused before now works.
  runSeconds(0.6);
  clickOn("Hint/Hint/Panel/Close");
  EXPECT_EQ(timeScale(), 1);
  EXPECT_FALSE(object("Hint/Hint").active());
  EXPECT_TRUE(object("Hub/Hud/Play/Pause").active());
  EXPECT_EQ(engine.store().readInt("hint_jump"), 1);

  leaveTrigger();
  enterTrigger();
  EXPECT_EQ(timeScale(), 1) << "shown once";
}

TEST_F(TutorialHintTest, AHintSeenBeforeShowsItsControlAndNeverPauses) {
  // Written before the level opens, because the hint decides at its start whether it is done. The
  // control it teaches is then shown without an entry.
  engine.store().writeInt("hint_jump", 1);
  openHint();
  EXPECT_TRUE(object("Jump").active());
  EXPECT_TRUE(guide().imdone);
  enterTrigger();
  EXPECT_EQ(timeScale(), 1);
  EXPECT_FALSE(object("Hint/Hint").active());
}

TEST_F(TriggersTest, APauseLiftedBeforeItsDelayNeverComes) {
  playLevel(R"({"name": "Pause", "template": "level/trigger_pause", "position": [0, 2],
                "components": {"TriggerPause": {"delay": 0.5}}})");
  enterTrigger();
  // Lifted while the 0.5 s are still running. The second that follows goes well past them, so a
  // pause that was merely late would be caught.
  component<TriggerPause>("Pause").UnPauseGame();
  runSeconds(1);
  EXPECT_EQ(timeScale(), 1);
  EXPECT_TRUE(component<TriggerPause>("Pause").deactive);
}

TEST_F(TriggersTest, AnUnliftedPauseComesAfterItsDelay) {
  playLevel(R"({"name": "Pause", "template": "level/trigger_pause", "position": [0, 2],
                "components": {"TriggerPause": {"delay": 0.5}}})");
  enterTrigger();
  runSeconds(0.4);
  EXPECT_EQ(timeScale(), 1);
  runSeconds(0.2);
  EXPECT_EQ(timeScale(), 0);
  // Sets the clock going again, so that the test does not end with time stopped.
  setTimeScale(1);
}

TEST_F(TriggersTest, ARememberedSwapHappensAtTheEntryOrAtTheNextStart) {
  for (const bool later : {false, true}) {
    SCOPED_TRACE(later);
    // The first round leaves a 1 under this key. Without the removal the second round would find
    // it and swap at the load, before any entry.
    engine.store().remove("bridge");
    const std::string scene = joinText(R"({"name": "Old", "position": [10, 5]}, {"name": "New", "active": false},
      {"name": "Swap", "template": "level/trigger_guild", "position": [0, 2], "components": {"TriggerGuild":
       {"saveString": "bridge", "AnOBJ": ["/Old"], "HienOBJ": ["/New"], "AnSau": )", later ? "true" : "false", "}}}");
    playLevel(scene);
    enterTrigger();
    runSeconds(0.1);
    EXPECT_EQ(engine.store().readInt("bridge"), 1);
    // With AnSau the entry only stores the flag and the scene stays as it was; without it the swap
    // is made at once as well.
    EXPECT_EQ(object("New").active(), !later);
    // The same scene opened again with the store kept: the flag alone now makes the swap, in both
    // rounds.
    playLevel(scene);
    EXPECT_TRUE(object("New").active()) << "swapped at the start";
    EXPECT_FALSE(object("Old").active());
  }
}

TEST_F(TriggersTest, HintsAndSwapsWithoutAKeyAreLoadErrors) {
  // Each string is the rest of an object after its template key, closed by the brace added below.
  // Neither gives the key, G for the hint and saveString for the swap, so the load must fail.
  for (const char* trigger : {R"("level/guide_trigger", "components": {"GuideTrigger": {"pauseButton": null}})",
                              R"("level/trigger_guild")"}) {
    EXPECT_FALSE(tryOpenObjects(joinText(R"({"template": )", trigger, "}")));
    const std::string errors = takeErrors();
    EXPECT_THAT(errors, testing::HasSubstr("no key is given")) << errors;
  }
}

}  // namespace
}  // namespace game
