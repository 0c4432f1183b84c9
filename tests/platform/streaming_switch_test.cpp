// The streaming switch: kept apart from the game's own switches, and holding routines and timed calls.
#include "platform/physics.h"
#include "tests/platform/probe.h"

namespace platform {
namespace {

// Checks that streaming out is a switch of its own beside the game's enabled and active flags, and
// that a component works only while both allow it. Each test starts from two running probes, flips
// the switches in some order and reads the trace. The trace is emptied after a flip where only
// later calls matter, since the flip itself writes enable or disable. Time is run in steps to show
// how much of a wait was left.
class StreamingSwitchTest : public ProbeTest {
 protected:
  StreamingSwitchTest() { startProbes({"a", "b"}); }
  Probe& a() { return probe("a"); }
};

TEST_F(StreamingSwitchTest, AComponentWorksOnlyWhileEnabledAndNotStreamedOut) {
  a().setStreamedOut(true);
  EXPECT_EQ(takeTrace(), "a.disable");
  EXPECT_TRUE(a().enabled()) << "the game's flag is untouched";
  EXPECT_FALSE(a().isOn());
  EXPECT_FALSE(a().usable());
  a().setEnabled(false);
  a().setStreamedOut(false);
  EXPECT_EQ(takeTrace(), "") << "the game switched it off meanwhile, and streaming in keeps that";
  EXPECT_FALSE(a().isOn());
  a().setEnabled(true);
  EXPECT_EQ(takeTrace(), "a.enable");
}

TEST_F(StreamingSwitchTest, AStreamedOutObjectKeepsItsOwnSwitchAndItsChildrenWait) {
  // Once b is a child, its path is "a/b".
  object("b").setParent(object("a"));
  object("a").setStreamedOut(true);
  EXPECT_EQ(takeTrace(), "a.disable b.disable");
  EXPECT_FALSE(object("a/b").active());
  EXPECT_TRUE(object("a").switchedOn());
  object("a/b").setActive(false);
  object("a").setStreamedOut(false);
  EXPECT_EQ(takeTrace(), "a.enable");
  EXPECT_FALSE(object("a/b").active()) << "hidden by the game while streamed out, it stays hidden";
}

TEST_F(StreamingSwitchTest, RoutinesAndTimedCallsOfAStreamedOutObjectWaitWithTheTimeTheyHadLeft) {
  a().run(a().PingAfter(waitSeconds(1)));
  a().callAfter("TakeInt", 1);
  runSeconds(0.4);
  object("a").setStreamedOut(true);
  takeTrace();
  runSeconds(3);
  EXPECT_EQ(takeTrace(), "") << "nothing fires while it is out";
  object("a").setStreamedOut(false);
  takeTrace();
  // 0.4 s of the second had passed before streaming out, so 0.5 s more is still short of the 0.6
  // left, and the next 0.15 s goes past it. The timed call passes no number, which arrives as 0.
  runSeconds(0.5);
  EXPECT_EQ(takeTrace(), "");
  runSeconds(0.15);
  EXPECT_EQ(takeTrace(), "a.int=0 a.Ping") << "0.6 s were left of each";
}

TEST_F(StreamingSwitchTest, WhatTheGameSwitchesOffWhileStreamedOutEndsItsRoutinesForGood) {
  a().run(a().PingAfter(waitSeconds(0.5)));
  a().callAfter("TakeInt", 0.5);
  object("a").setStreamedOut(true);
  object("a").setActive(false);
  object("a").setStreamedOut(false);
  takeTrace();
  runSeconds(1);
  EXPECT_EQ(takeTrace(), "a.int=0") << "the timed call fires on the inactive owner as always; the routine ended";
  // Switching the object on again does not bring the ended routine back.
  object("a").setActive(true);
  takeTrace();
  runSeconds(1);
  EXPECT_EQ(takeTrace(), "");
}

TEST_F(StreamingSwitchTest, ACallScheduledForAStreamedOutComponentWaitsForItsReturn) {
  object("a").setStreamedOut(true);
  a().callAfter("Ping", 0.2f);
  takeTrace();
  runSeconds(1);
  EXPECT_EQ(takeTrace(), "");
  // The 0.2 s count from the return, not from the call: a whole second passed in silence before.
  object("a").setStreamedOut(false);
  takeTrace();
  runSeconds(0.25);
  EXPECT_EQ(takeTrace(), "a.Ping");
}

TEST_F(StreamingSwitchTest, AFrozenBodyComesBackWhereItWasWithItsVelocity) {
  // Without gravity the velocity alone moves the crate, so 0.2 s at 3 units a second after the
  // return make the 0.6 expected at the end.
  openObjects(R"({"name": "Crate", "position": [0, 5], "components": {"Body": {"gravityScale": 0}, "BoxShape": {}}})");
  runFrames(1);
  Body& body = component<Body>("Crate");
  body.setVelocity({3, 0});
  runSeconds(0.2);
  const Vec3 where = object("Crate").position();
  body.setStreamedOut(true);
  body.push({100, 0});
  runSeconds(1);
  EXPECT_THAT(object("Crate").position(), IsNear(where, 1e-5f));
  body.setStreamedOut(false);
  runSeconds(0.2);
  EXPECT_THAT(object("Crate").position(), IsNear(where + Vec3(0.6f, 0, 0), 0.05f))
      << "the push given while it was out is dropped";
}

}  // namespace
}  // namespace platform
