// Messages, timed calls, routines and event lists.
#include "tests/platform/probe.h"

namespace platform {
namespace {

using testing::HasSubstr;

// Each test starts with the objects "a" and "b", whose probes write what reaches them into one
// shared trace. Taking the trace empties it, so tests take it once to clear it and again to check.
class CallsTest : public ProbeTest {
 protected:
  CallsTest() { startProbes({"a", "b"}); }
  Probe& a() { return probe("a"); }
};

TEST_F(CallsTest, ArgumentsAreFittedToTheOperation) {
  // An argument the operation does not want is ignored, a missing one becomes 0 or none, a Vec3
  // loses its z and a Vec2 gains a z of 0. A component passes for its object. Text for an int
  // cannot be fitted: the call is left out and an error names the operation.
  const struct {
    const char* message;
    Value argument;
    const char* expected;
  } cases[] = {
      {"Ping", 5, "a.Ping"},
      {"TakeInt", {}, "a.int=0"},
      {"TakeFloat", 4, "a.float=4"},
      {"TakeVec2", Vec3(1, 2, 3), "a.vec2=1,2"},
      {"TakeVec3", Vec2{1, 2}, "a.vec3=1,2,0"},
      {"TakeTexts", "x", "a.texts=x"},
      {"TakeObject", object("b"), "a.object=b"},
      {"TakeObject", probe("b"), "a.object=b"},
      {"TakeObject", {}, "a.object=none"},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(object("a").send(c.message, c.argument));
    EXPECT_EQ(takeTrace(), c.expected);
  }
  object("a").send("TakeInt", "five");
  EXPECT_EQ(takeTrace(), "");
  EXPECT_THAT(takeErrors(), HasSubstr("TakeInt"));
}

TEST_F(CallsTest, AMessageReachesDisabledComponentsButNotChildrenOrInactiveObjects) {
  object("b").setParent(object("a"));
  // The second Probe on "a" is disabled and still answers, hence two entries for "a". The child
  // "b" adds none.
  object("a").add<Probe>().setEnabled(false);
  takeTrace();
  object("a").send("Ping");
  EXPECT_EQ(takeTrace(), "a.Ping a.Ping");
  object("a").setActive(false);
  EXPECT_FALSE(object("a").send("Ping"));
}

TEST_F(CallsTest, OnlyAnExpectedReceiverIsMissed) {
  object("a").send("Nothing");
  EXPECT_EQ(takeErrors(), "");
  object("a").sendExpectingReceiver("Nothing");
  EXPECT_THAT(takeErrors(), HasSubstr("\"Nothing\""));
}

TEST_F(CallsTest, AReceiverDestroyedOrDeactivatedMidDispatchIsSkipped) {
  a().whenPinged = [&] { object("a").destroy(); };
  probe("b").whenPinged = [&] { object("b").setActive(false); };
  // The probe that was there first ends its object's part in the dispatch, so the one added here
  // must not be called. send() still returns true because one receiver was reached.
  for (const char* name : {"a", "b"}) {
    object(name).add<Probe>().whenPinged = [] { ADD_FAILURE(); };
    EXPECT_TRUE(object(name).send("Ping"));
  }
}

TEST_F(CallsTest, AMessageStartsARoutine) {
  // The routine runs up to its first wait inside send(), so one Ping is there before any frame has
  // run.
  object("a").send("PingTwice", 0.1f);
  EXPECT_EQ(takeTrace(), "a.Ping");
  runSeconds(0.1);
  EXPECT_EQ(takeTrace(), "a.Ping");
}

TEST_F(CallsTest, TimedCallsFireInOrderDuplicatesAndInactiveOwnersIncluded) {
  a().callAfter("Ping", 0.1f);
  a().callAfter("Ping", 0.1f);
  // Scheduled last but due first. After 0.08 s nothing is due; the next frame reaches 0.1 s and
  // makes all three calls, ordered by due time and not by when they were scheduled.
  probe("b").callAfter("Ping", 0.09f);
  object("a").setActive(false);
  takeTrace();
  runSeconds(0.08);
  EXPECT_EQ(takeTrace(), "");
  runFrames(1);
  EXPECT_EQ(takeTrace(), "b.Ping a.Ping a.Ping");
}

TEST_F(CallsTest, TimedCallsEndWhenCancelledOrDestroyed) {
  for (const char* operation : {"Ping", "Ping", "TakeInt", "TakeFloat"}) a().callAfter(operation, 0.1f);
  probe("b").callAfter("Ping", 0.1f);
  object("b").destroy();
  // One frame lets the destruction of "b" be recorded and cleared while no call is due yet.
  runFrames(1);
  takeTrace();
  // Cancelling by name removes both Pings and leaves the other two, which run with the default
  // argument 0.
  a().cancelCalls("Ping");
  runSeconds(0.2);
  EXPECT_EQ(takeTrace(), "a.int=0 a.float=0");

  // TakeInt is due in the same frame, but the Ping before it cancels everything, so it must not
  // run.
  a().whenPinged = [&] { a().cancelAllCalls(); };
  for (const char* operation : {"Ping", "TakeInt"}) a().callAfter(operation, 0);
  runFrames(2);
  EXPECT_EQ(takeTrace(), "a.Ping");

  // An unknown operation is reported when it is scheduled, before a frame runs.
  a().callAfter("Nothing", 0);
  EXPECT_THAT(takeErrors(), HasSubstr("\"Nothing\""));
}

TEST_F(CallsTest, ACallThatSchedulesItselfRunsOnceAFrame) {
  // A call scheduled during the calls must wait for the next frame even with no delay; otherwise
  // the first frame would never end.
  a().whenPinged = [&] { a().callAfter("Ping", 0); };
  a().callAfter("Ping", 0);
  runFrames(2);
  EXPECT_EQ(takeTrace(), "a.Ping a.Ping");
}

TEST_F(CallsTest, EachWaitResumesAtItsPlaceInTheFrame) {
  probe("b").traceFrames = true;
  // The trace of "b" marks the parts of a frame, and the place of a.Ping among them shows where
  // the wait ended. A wait of 0.02 s is over within one frame, one of 0.03 s is not. That case
  // stands last, so its late Ping cannot get into another case's trace.
  const std::pair<Wait, const char*> cases[] = {
      {nextStep(), "b.step a.Ping b.frame b.after"},
      {nextFrame(), "b.step b.frame a.Ping b.after"},
      {waitSeconds(0.02f), "b.step b.frame a.Ping b.after"},
      {waitUnscaledSeconds(0.02f), "b.step b.frame a.Ping b.after"},
      {frameEnd(), "b.step b.frame b.after a.Ping"},
      {waitSeconds(0.03f), "b.step b.frame b.after"},
  };
  for (const auto& [wait, expected] : cases) {
    a().run(a().PingAfter(wait));
    runFrames(1);
    EXPECT_EQ(takeTrace(), expected);
  }
}

TEST_F(CallsTest, StoppedTimeHoldsTimedCallsAndScaledWaitsOnly) {
  setTimeScale(0);
  a().callAfter("Ping", 0);
  // Waits on scaled time go to "a" and the others to "b", so the trace tells them apart. Even a
  // wait of 0 s is held until time runs again.
  for (Wait wait : {waitSeconds(0), nextStep()}) a().run(a().PingAfter(wait));
  for (Wait wait : {waitUnscaledSeconds(0.5f), nextFrame()}) probe("b").run(probe("b").PingAfter(wait));
  runSeconds(1);
  EXPECT_EQ(takeTrace(), "b.Ping b.Ping");
  setTimeScale(1);
  runFrames(1);
  EXPECT_EQ(takeTrace(), "a.Ping a.Ping a.Ping");
}

TEST_F(CallsTest, RoutinesStopSinglyOrAllButNotByDisabling) {
  const RoutineId first = a().run(a().PingAfter(nextFrame()));
  // This second routine must outlive both the stopping of the first and the disabling of its
  // component.
  a().run(a().PingAfter(nextFrame()));
  probe("b").run(probe("b").PingAfter(nextFrame()));
  a().stopRoutine(first);
  a().setEnabled(false);
  probe("b").stopAllRoutines();
  runFrames(2);
  EXPECT_EQ(takeTrace(), "a.disable a.Ping");
}

TEST_F(CallsTest, RoutinesEndWithTheirObjectEvenFromInside) {
  // The first Ping deactivates its own object from inside the routine, so the second never comes,
  // not even after the object is active again. Starting a routine while inactive gives None and an
  // error.
  a().whenPinged = [&] { object("a").setActive(false); };
  a().run(a().PingTwice(0.1f));
  EXPECT_EQ(a().run(a().PingTwice(0)), RoutineId::None);
  EXPECT_THAT(takeErrors(), HasSubstr("inactive"));
  object("a").setActive(true);
  probe("b").run(probe("b").PingAfter(waitSeconds(0.1f)));
  object("b").destroy();
  runSeconds(1);
  EXPECT_EQ(takeTrace(), "a.Ping a.disable a.enable b.disable b.destroy");
}

TEST_F(CallsTest, AnEventListCallsItsBindingsThenItsListeners) {
  openObjects(R"({"name": "b", "components": {"Probe": {}}}, {"name": "a", "components": {"Probe": {"event": [
      {"target": "/b", "component": "Probe", "call": "TakeTexts"},
      {"target": ".", "component": "Probe", "call": "TakeObject", "argument": {"object": "/b"}}]}}})");
  takeTrace();
  EventList& event = a().event;
  EventList::ListenerId dropped{};
  // The first listener removes the second during the dispatch, before its turn. The id is known
  // only after the second listen(), so it is captured by reference.
  event.listen(a(), [&] { event.removeListener(dropped); });
  dropped = event.listen(a(), [] { ADD_FAILURE(); });
  event.listen(a(), [&](const std::string& first) { a().note(first); });
  // Listeners may take fewer arguments than were fired. This one belongs to "b" though it writes
  // for "a", so it must fall silent once "b" is destroyed.
  event.listen(probe("b"), [&](const std::string&, const std::string& second) { a().note(second); });
  event.fire("x", "y");
  EXPECT_EQ(takeTrace(), "b.texts=xy a.object=b a.x a.y");

  object("b").destroy();
  runFrames(1);
  takeTrace();
  event.fire("x");
  // Only listeners go; the authored bindings stay, so the last fire still gives a.object=none.
  event.clearListeners();
  event.fire("x");
  EXPECT_EQ(takeTrace(), "a.object=none a.x a.object=none");
}

TEST(RandomTest, RangesKeepTheirEnds) {
  RandomSequence random(7);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    // The upper end is left out for ints, giving -1, 0 and 1, while floats may touch both ends.
    // With 200 draws, each of the three values should turn up. An empty range such as 4 to 4 gives
    // its lower end.
    seen.insert(random.nextInt(-1, 2));
    EXPECT_THAT(random.nextFloat(2, 3), testing::AllOf(testing::Ge(2), testing::Le(3)));
  }
  EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
  EXPECT_EQ(random.nextInt(4, 4), 4);
}

}  // namespace
}  // namespace platform
