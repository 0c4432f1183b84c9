// The animation machine: transitions, events, tracks and bad plans.
#include "platform/animation.h"

#include "platform/drawing.h"
#include "tests/platform/probe.h"

namespace platform {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// Each test writes a plan as JSON text, opens it on the object "a" and runs frames by hand, then
// looks at the state name, the progress, the Probe's trace or the child "arm". The expected
// numbers rest on frames of 0.02 s, except where a test sets frameSeconds.
class AnimationTest : public ProbeTest {
 protected:
  // Returns false when the plan is refused and leaves the errors for takeErrors(). The arm's
  // authored values, position (1, 0, 5), rotation 10 and sprite "box", are what the tests expect
  // to see again once no track drives them, so change both together.
  bool tryPlan(const std::string& plan) {
    // Counting up first gives animations/plan1, animations/plan2 and so on, so a test that opens
    // several plans does not use one path twice.
    const std::string path = joinText("animations/plan", ++plans_);
    engine.files().provide(path + ".json", plan);
    return tryOpenObjects(R"({"name": "a", "components": {"Probe": {}, "AnimationMachine": {"plan": ")" +
                          path + R"("}},
      "children": [{"name": "arm", "position": [1, 0, 5], "rotation": 10, "components": {"SpriteView": {"sprite": "box"}}}]})");
  }
  // A refused plan throws its own errors, which ends the test here with the reason instead of at
  // some later lookup.
  void openPlan(const std::string& plan) {
    if (!tryPlan(plan)) throw std::runtime_error(takeErrors());
    // Drops what opening recorded. The probe's start is not part of that: it comes with the first
    // frame, which is why traces below begin with a.start.
    takeTrace();
  }
  // A lasts 0.2 s, which is ten frames. B names no length and gets 1 s, so each frame moves its
  // progress by 0.02.
  void openTransitions(const std::string& transitions) {
    openPlan(R"({"parameters": {"Flag": "bool", "Count": "int", "Level": "float", "Go": "trigger"},
                 "states": {"A": {"seconds": 0.2}, "B": {}, "C": {}}, "transitions": [)" +
             transitions + "]}");
  }
  AnimationMachine& machine() { return component<AnimationMachine>("a"); }
  Object& arm() { return object("a/arm"); }
  SpriteView& view() { return component<SpriteView>("a/arm"); }
  std::string stateAfter(int frames) {
    runFrames(frames);
    return machine().stateName();
  }
  std::string traceAfter(int frames) {
    runFrames(frames);
    return takeTrace();
  }

 private:
  int plans_ = 0;
};

TEST_F(AnimationTest, ATransitionWaitsForAllItsConditions) {
  const struct {
    const char* when;
    // fail leaves the condition unmet, with an empty call where the starting false or 0 already
    // does so; meet then fulfils it. Both look the machine up when called, so they act on the plan
    // opened for their own case. Level at 0.1f must not count as above 0.1, although 0.1f widened
    // to a double is about 0.1000000015. In the last case a fired Go has to wait unspent until
    // Flag is set too.
    std::function<void()> fail, meet;
  } cases[] = {
      {"Flag", [] {}, [&] { machine().setBool("Flag", true); }},
      {"!Flag", [&] { machine().setBool("Flag", true); }, [&] { machine().setBool("Flag", false); }},
      {"Count == 2", [&] { machine().setInt("Count", 3); }, [&] { machine().setInt("Count", 2); }},
      {"Count!=0", [] {}, [&] { machine().setInt("Count", -1); }},
      {"Count <= -1", [] {}, [&] { machine().setInt("Count", -1); }},
      {"Count >= 1", [] {}, [&] { machine().setInt("Count", 1); }},
      {"Level > 0.1", [&] { machine().setFloat("Level", 0.1f); },
       [&] { machine().setFloat("Level", 0.11f); }},
      {"Level < 0", [] {}, [&] { machine().setFloat("Level", -0.01f); }},
      {"Go", [&] { machine().fire("Go"), machine().unfire("Go"); }, [&] { machine().fire("Go"); }},
      {"Go, Flag", [&] { machine().fire("Go"); }, [&] { machine().setBool("Flag", true); }},
  };
  for (const auto& test : cases) {
    openTransitions(joinText(R"({"from": "A", "to": "B", "when": ")", test.when, "\"}"));
    test.fail();
    EXPECT_EQ(stateAfter(3), "A") << test.when;
    test.meet();
    EXPECT_EQ(stateAfter(1), "B") << test.when;
  }
}

TEST_F(AnimationTest, ATriggerIsUsedOnce) {
  openTransitions(R"({"from": "A", "to": "B", "when": "Go"}, {"from": ["B"], "to": "C", "when": "Go"})");
  // Two fires before a frame are still one use: A to B takes it, and B to C, which wants the same
  // trigger, finds nothing. If fires were counted, the five frames would end in C.
  machine().fire("Go");
  machine().fire("Go");
  EXPECT_EQ(stateAfter(5), "B");
  EXPECT_FALSE(machine().isFired("Go"));
}

// The machine looks at conditions again only when a parameter or the state changes.
TEST_F(AnimationTest, AWaitingTransitionSeesEveryLaterChange) {
  openTransitions(R"({"from": "A", "to": "B", "when": "Flag, Count < 2", "after": 1},
                     {"from": "B", "to": "C", "when": "Level > 0.5"})");
  machine().setBool("Flag", true);
  runFrames(5);
  machine().setInt("Count", 2);  // Before its time comes, the transition no longer fits.
  // Fifteen frames are well past A's ten, so only Count holds the machine in A.
  EXPECT_EQ(stateAfter(10), "A");
  machine().setInt("Count", 1);
  EXPECT_EQ(stateAfter(1), "B");

  machine().setFloat("Level", 1);
  machine().play("A");  // B's transition was fitting all along, but A's is not due yet.
  // Ten frames bring A to its end, the eleventh takes the transition, and the twelfth goes on to C
  // because Level is still 1.
  EXPECT_EQ(stateAfter(10), "A");
  EXPECT_EQ(stateAfter(1), "B");
  EXPECT_EQ(stateAfter(1), "C");

  machine().play("B");
  // Between two frames the value goes away and comes back, and the transition must still be found
  // fitting.
  machine().setFloat("Level", 0);
  machine().setFloat("Level", 1);
  EXPECT_EQ(stateAfter(1), "C");
  machine().play("B");
  // The comparison is strict, so a Level of exactly 0.5 keeps the machine in B.
  machine().setFloat("Level", 0.5f);
  EXPECT_EQ(stateAfter(3), "B");
}

TEST_F(AnimationTest, AMachineAtRestWakesWhenItsStateIsChangedFromOutside) {
  openPlan(R"({"parameters": {"Go": "trigger"}, "start": "B",
               "states": {"A": {}, "B": {"tracks": {"arm:position": [4, 8]}}},
               "transitions": [{"from": "B", "to": "A", "when": "Go"}]})");
  // A has no tracks and no transition out, so once there the machine has nothing left to do, and
  // play() must set it going again.
  machine().fire("Go");
  runFrames(3);
  EXPECT_EQ(arm().localPosition(), Vec3(1, 0, 5));
  machine().play("B");
  runFrames(1);
  // The track gives x and y only; z keeps its authored 5.
  EXPECT_EQ(arm().localPosition(), Vec3(4, 8, 5));

  machine().fire("Go");
  runFrames(3);
  EXPECT_EQ(arm().localPosition(), Vec3(1, 0, 5));
  // Switching the object off and on leads back to the start state B, whose track must be written
  // again.
  object("a").setActive(false);
  object("a").setActive(true);
  runFrames(1);
  EXPECT_EQ(machine().stateName(), "B");
  EXPECT_EQ(arm().localPosition(), Vec3(4, 8, 5));
}

TEST_F(AnimationTest, AnExitTimeFollowsTheSpeed) {
  openTransitions(R"({"from": "A", "to": "B", "after": 1})");
  // At half speed A's 0.2 s take 0.4 s, or 20 frames. The transition comes in the frame after
  // progress has reached 1.
  machine().speed = 0.5f;
  EXPECT_EQ(stateAfter(20), "A");
  EXPECT_NEAR(machine().progress(), 1, 1e-4);
  EXPECT_EQ(stateAfter(1), "B");
}

TEST_F(AnimationTest, OnlyATriggerMakesATransitionFromAnyStateStartItsOwnStateOver) {
  // Without "from" a transition applies in B as well. Flag stays true, so if it could restart B,
  // progress after ten frames would be 0.02 and not 0.2. Go does restart B, and one frame later
  // progress is back at 0.02.
  openTransitions(R"({"to": "B", "when": "Flag"}, {"to": "B", "when": "Go"})");
  machine().play("C");
  machine().setBool("Flag", true);
  EXPECT_EQ(stateAfter(10), "B");
  EXPECT_NEAR(machine().progress(), 0.2, 1e-4);
  machine().fire("Go");
  runFrames(1);
  EXPECT_NEAR(machine().progress(), 0.02, 1e-4);
}

TEST_F(AnimationTest, DisablingPausesAndDeactivatingStartsOverWithTheSameParameters) {
  openTransitions(R"({"from": "A", "to": "C", "when": "Count == 7"})");
  machine().play("B");
  runFrames(5);
  // The five disabled frames must not count: 5 + 5 frames of 0.02 s make 0.2 of B's one second.
  machine().setEnabled(false);
  runFrames(5);
  machine().setEnabled(true);
  EXPECT_EQ(stateAfter(5), "B");
  EXPECT_NEAR(machine().progress(), 0.2, 1e-4);

  // An inactive machine already names its start state A, while its parameters stay and can still
  // be set. Count is therefore 7 in the first active frame, which leads on to C.
  object("a").setActive(false);
  machine().setInt("Count", 7);
  EXPECT_EQ(stateAfter(1), "A");
  object("a").setActive(true);
  EXPECT_EQ(stateAfter(1), "C");
}

TEST_F(AnimationTest, ParametersCanBeSetBeforeTheObjectWasEverActive) {
  engine.files().provide("animations/late.json", R"({"parameters": {"Go": "trigger"}, "start": "B",
    "states": {"A": {}, "B": {}}, "transitions": [{"to": "A", "when": "Go"}]})");
  openObjects(
      R"({"name": "a", "active": false, "components": {"AnimationMachine": {"plan": "animations/late"}}})");
  // The trigger must be kept although the machine has not yet been active. B stays until the
  // object is activated, and the first active frame uses Go.
  machine().fire("Go");
  EXPECT_EQ(stateAfter(1), "B");
  object("a").setActive(true);
  EXPECT_EQ(stateAfter(1), "A");
}

TEST_F(AnimationTest, OnlyAnUnscaledMachineRunsWhileTimeIsStopped) {
  openTransitions(R"({"from": "A", "to": "B", "after": 1})");
  setTimeScale(0);
  EXPECT_EQ(stateAfter(20), "A");
  machine().unscaled = true;
  // Ten frames play A and the eleventh changes the state, just as with time running.
  EXPECT_EQ(stateAfter(11), "B");
}

TEST_F(AnimationTest, AMissingNameIsLoggedOnceAndChangesNothing) {
  openTransitions("");
  // Both rounds make the same wrong calls, but errors are taken only in the first, since each name
  // is to be logged once. Count exists as an int, so setting it as a float counts as a missing
  // name and must leave it at 0.
  for (const bool first : {true, false}) {
    machine().setBool("Nope", true);
    machine().setFloat("Count", 3);
    machine().play("Z");
    if (first) {
      EXPECT_THAT(takeErrors(), AllOf(HasSubstr("no bool \"Nope\""), HasSubstr("no float \"Count\""),
                                      HasSubstr("no state \"Z\"")));
    }
  }
  EXPECT_FALSE(machine().getBool("Nope"));
  EXPECT_EQ(machine().getInt("Count"), 0);
  EXPECT_EQ(stateAfter(1), "A");
}

TEST_F(AnimationTest, EventsComeAtTheirTimesAndTheLastOnlyOnce) {
  // The events are listed out of order and must come by time, those at 0.1 in the order of the
  // plan. The fifth frame reaches 0.1 s, the tenth 0.2 s and the fifteenth 0.3 s, the end of the
  // clip. The clip does not loop, so its end event must not come again in the 50 frames after.
  openPlan(
      R"({"states": {"A": {"seconds": 0.3, "events": [[0.3, "TakeObject", {"object": "arm"}], [0, "Ping"],
    [0.1, "TakeInt", 3], [0.1, "TakeFloat", 0.5], [0.2, "TakeTexts", "hi"]]}}})");
  EXPECT_EQ(traceAfter(4), "a.start a.Ping");
  EXPECT_EQ(traceAfter(1), "a.int=3 a.float=0.5");
  EXPECT_EQ(traceAfter(9), "a.texts=hi");
  EXPECT_EQ(traceAfter(1), "a.object=arm");
  EXPECT_EQ(traceAfter(50), "");
}

TEST_F(AnimationTest, ALongFrameSkipsNoEventOfALoopOrOfAStateThatIsLeft) {
  // One frame of 0.15 s holds two and a half laps of 0.06 s, so the trace shows start and end
  // twice and then a third start.
  frameSeconds = 0.15;
  openPlan(
      R"({"states": {"A": {"seconds": 0.06, "loop": true, "events": [[0, "TakeInt", 0], [0.06, "TakeInt", 1]]},
                          "B": {"seconds": 0.1, "events": [[0.1, "Ping"]]}, "C": {}},
               "transitions": [{"from": "B", "to": "C", "after": 1}]})");
  EXPECT_EQ(traceAfter(1), "a.start a.int=0 a.int=1 a.int=0 a.int=1 a.int=0");
  // The first frame runs past B's end at 0.1 s, and the event there must come although the machine
  // goes on to C.
  machine().play("B");
  EXPECT_EQ(traceAfter(3), "a.Ping");
  EXPECT_EQ(machine().stateName(), "C");
}

TEST_F(AnimationTest, AReceiverMayEndTheStateItWasCalledFrom) {
  // Each reaction runs inside A's first event. A's second event, which would write a.int=1, must
  // then be dropped, whether the machine has moved on to B, was deactivated or was destroyed with
  // its object.
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[&] { machine().play("B"); }, "a.start a.Ping a.int=2"},
      {[&] { object("a").setActive(false); }, "a.start a.Ping a.disable"},
      {[&] { object("a").destroy(); }, "a.start a.Ping a.disable a.destroy"}};
  for (const auto& [reaction, expected] : cases) {
    openPlan(
        R"({"states": {"A": {"events": [[0, "Ping"], [0, "TakeInt", 1]]}, "B": {"events": [[0, "TakeInt", 2]]}}})");
    probe("a").whenPinged = reaction;
    EXPECT_EQ(traceAfter(3), expected);
  }
}

TEST_F(AnimationTest, TracksGlideOrSwitchAndGoBackToWhatWasAuthored) {
  openPlan(R"({"states": {"A": {"seconds": 0.4, "loop": true, "tracks": {
    "arm:position": {"0": [0, 0], "0.4": [4, 8]}, "arm:rotation": {"0": 0, "0.2": 90}, "scale": [2, 3],
    "arm:SpriteView.color": {"0": "#000000", "0.2": "#ffffff"}, "arm:SpriteView.sprite": ["star", "ring"],
    "arm:SpriteView.enabled": false, "arm:active": {"0": true, "0.2": false}}}, "B": {}}})");
  // Five frames reach 0.1 s: a quarter of the way for the position, (1, 2), and half of it for
  // rotation and colour, which glide over 0.2 s. Sprites and flags switch instead, and at 0.2 s
  // the sprite is "ring" and the arm inactive. 5 + 5 + 10 frames make one lap of 0.4 s, so the
  // second lap must show the same values.
  for (int lap = 0; lap < 2; ++lap) {
    runFrames(5);
    EXPECT_THAT(arm().localPosition(), IsNear(Vec3(1, 2, 5), 1e-3));
    EXPECT_NEAR(arm().localRotation().angle(), 45, 0.01);
    EXPECT_EQ(object("a").localScale(), Vec3(2, 3, 1));
    EXPECT_NEAR(view().color.g, 0.5, 1e-3);
    EXPECT_EQ(view().sprite.name(), "star");
    EXPECT_TRUE(arm().active());
    EXPECT_FALSE(view().isOn());
    runFrames(5);
    EXPECT_EQ(view().sprite.name(), "ring");
    EXPECT_FALSE(arm().active());
    runFrames(10);
  }
  // The plan drives the scale of "a" but not the arm's, so going back to authored values must
  // leave these sevens alone.
  arm().setLocalScale({7, 7, 7});
  machine().play("B");
  runFrames(1);
  EXPECT_EQ(arm().localPosition(), Vec3(1, 0, 5));
  EXPECT_NEAR(arm().localRotation().angle(), 10, 0.01);
  EXPECT_EQ(view().sprite.name(), "box");
  EXPECT_TRUE(view().isOn());
  EXPECT_EQ(arm().localScale(), Vec3(7, 7, 7));

  // Values go back once, when A is left. B has no track for the colour, so it must not write over
  // a later change.
  view().color.r = 0.25f;
  runFrames(1);
  EXPECT_EQ(view().color.r, 0.25f);
}

TEST_F(AnimationTest, AHeldValueIsWrittenAgainOverWhatElseChangedIt) {
  openPlan(R"({"states": {"A": {"seconds": 0.1, "tracks": {"arm:position": [4, 8], "arm:rotation": 30,
    "arm:active": true, "arm:SpriteView.color": "#000000", "scale": {"0": [1, 1], "0.1": [2, 2]}}}}})");
  // The tracks hold x and y only, so the scale's z stays at 3. Round 0 checks the third frame, at
  // 0.06 of 0.1 s, where the gliding scale is 1.6. In round 1 the clip is over, and its last
  // value, 2, must still be written.
  for (int round = 0; round < 2; ++round) {
    runFrames(round == 0 ? 2 : 20);  // Then also after the clip has reached its end.
    arm().setLocalPosition({0, 0, 5});
    arm().setLocalRotation(Rotation::aboutZ(-20));
    arm().setActive(false);
    view().color = Color();
    object("a").setLocalScale({3, 3, 3});
    runFrames(1);
    EXPECT_EQ(arm().localPosition(), Vec3(4, 8, 5));
    EXPECT_NEAR(arm().localRotation().angle(), 30, 0.01);
    EXPECT_TRUE(arm().active());
    EXPECT_EQ(view().color.r, 0);
    const float scale = round == 0 ? 1.6f : 2;
    EXPECT_THAT(object("a").localScale(), IsNear(Vec3(scale, scale, 3), 1e-3));
  }
}

TEST_F(AnimationTest, AFadeCrossesOverAndTurnsTheShortWay) {
  openPlan(
      R"({"parameters": {"Go": "trigger"}, "transitions": [{"to": "B", "when": "Go", "fade": 0.2}], "states": {
    "A": {"tracks": {"arm:position": [5, 0], "arm:rotation": 170}},
    "B": {"tracks": {"arm:scale": [3, 3], "arm:rotation": -150, "arm:SpriteView.sprite": "star"}}}})");
  runFrames(1);
  machine().fire("Go");
  runFrames(5);
  // Five frames are half of the 0.2 s fade. Where one state lacks a track, the authored value is
  // mixed in: x lies halfway from 5 to 1, the scale halfway from 1 to 3. From 170 to -150 the
  // short way is 40 degrees, so the middle is 190, that is -170; the long way would give 10. A
  // sprite cannot be mixed and is already B's.
  EXPECT_THAT(arm().localPosition(), IsNear(Vec3(3, 0, 5), 1e-3));
  EXPECT_THAT(arm().localScale(), IsNear(Vec3(2, 2, 1), 1e-3));
  EXPECT_NEAR(arm().localRotation().angle(), -170, 0.01);
  EXPECT_EQ(view().sprite.name(), "star");
  runFrames(6);
  EXPECT_EQ(arm().localPosition(), Vec3(1, 0, 5));

  // B's tracks still name the arm, and the frames after it is gone must run through without it.
  arm().destroy();
  runFrames(2);
}

TEST_F(AnimationTest, ABadPlanIsRefusedWithItsPlace) {
  // These two wrap a body in an otherwise valid plan, so that the complaint can only be about the
  // fault of the case.
  auto state = [](const std::string& body) { return R"({"states": {"A": {)" + body + "}}}"; };
  auto transition = [](const std::string& body) {
    return R"({"parameters": {"Flag": "bool", "Level": "float"}, "states": {"A": {}}, "transitions": [{)" +
           body + "}]}";
  };
  // A track without an object name looks on "a" itself, which has no SpriteView; that sits on the
  // arm. A names no length, so 2 lies outside its clip of 1 s. The keys of a track must rise,
  // although events may stand in any order. "nan" needs its own refusal because many parsers read
  // it as a number, and no comparison with a limit would catch it.
  const std::pair<std::string, const char*> cases[] = {
      {R"({"states": {}})", "needs a state"},
      {R"({"states": {"A": {}}, "start": "Z"})", "no state \"Z\""},
      {state(R"("seconds": 0)"), "states.A.seconds"},
      {state(R"("events": [[2, "Ping"]])"), "outside the clip"},
      {state(R"("events": [[0]])"), "states.A.events[0]"},
      {state(R"("tracks": {"size": 1})"), "expected position"},
      {state(R"("tracks": {"Nope.x": 1})"), "unknown component"},
      {state(R"("tracks": {"Probe.nope": 1})"), "unknown field"},
      {state(R"("tracks": {"Probe.target": 1})"), "cannot be animated"},
      {state(R"("tracks": {"leg:rotation": 1})"), "\"leg:rotation\" finds no object"},
      {state(R"("tracks": {"SpriteView.flipX": true})"), "finds no SpriteView"},
      {state(R"("tracks": {"rotation": {}})"), "needs a value"},
      {state(R"("tracks": {"rotation": {"0.5": 1, "0.2": 2}})"), "must rise"},
      {state(R"("tracks": {"rotation": {"nan": 1}})"), "must be a time"},
      {state(R"("tracks": {"rotation": {"2": 1}})"), "outside the clip"},
      {transition(R"("to": "A")"), "needs \"when\" or \"after\""},
      {transition(R"("from": ["Z"], "to": "A", "after": 1)"), "no state \"Z\""},
      {transition(R"("to": "A", "when": "Flag, Nope")"), "no parameter \"Nope\""},
      {transition(R"("to": "A", "when": "Level")"), "does not suit"},
      {transition(R"("to": "A", "when": "Flag > 0")"), "does not suit"},
      {transition(R"("to": "A", "when": "Level > x")"), "must end in a number"},
  };
  for (const auto& [plan, complaint] : cases) {
    EXPECT_FALSE(tryPlan(plan)) << plan;
    EXPECT_THAT(takeErrors(), AllOf(HasSubstr("animations/plan"), HasSubstr(complaint)));
  }
}

}  // namespace
}  // namespace platform
