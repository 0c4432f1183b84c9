// Objects, components, and the order in which the engine runs them.
#include <cstring>
#include <tuple>

#include "platform/drawing.h"
#include "tests/platform/probe.h"

namespace platform {
namespace {

using testing::HasSubstr;
using LifecycleTest = ProbeTest;

TEST_F(LifecycleTest, EveryCreationComesBeforeAnyStartAndAFrameKeepsItsOrder) {
  openProbes({"a", "b"});
  EXPECT_EQ(takeTrace(), "a.create b.create a.enable b.enable");
  probe("a").traceFrames = probe("b").traceFrames = true;
  probe("a").callAfter("Ping", 0);
  // A frame of 0.04 seconds holds two steps of 0.02, so both objects step twice, in turn, before
  // the single frame call. The callback adds its word to the trace to show that drawing comes
  // last.
  engine.runFrame(0.04, [] { Probe::trace += " draw"; });
  EXPECT_EQ(takeTrace(),
            "a.start b.start a.step b.step a.step b.step a.frame b.frame a.Ping a.after b.after draw");
}

TEST_F(LifecycleTest, AnInactiveObjectWaitsForItsFirstActivationAndStartsOnce) {
  openObjects(
      R"({"name": "top", "active": false, "children": [{"name": "a", "components": {"Probe": {}}}]})");
  runFrames(1);
  EXPECT_EQ(takeTrace(), "");
  // Only the first activation creates and starts the probe; the second one just enables it.
  // Switching on twice in a row must leave no more trace than doing it once.
  for (const char* expected : {"a.create a.enable a.start a.disable", "a.enable a.disable"}) {
    object("top").setActive(true);
    object("top").setActive(true);
    runFrames(1);
    object("top").setActive(false);
    EXPECT_EQ(takeTrace(), expected);
  }
  // The child's own switch was left alone, but it counts as active only while its parents are
  // active too.
  EXPECT_TRUE(object("top/a").switchedOn());
  EXPECT_FALSE(object("top/a").active());
}

TEST_F(LifecycleTest, ADisabledComponentIsCreatedButStartsOnlyWhenEnabled) {
  openObjects(R"({"name": "a", "components": {"Probe": {"enabled": false}}})");
  runFrames(1);
  EXPECT_EQ(takeTrace(), "a.create");
  probe("a").setEnabled(true);
  runFrames(1);
  EXPECT_EQ(takeTrace(), "a.enable a.start");
}

TEST_F(LifecycleTest, AComponentMaySwitchItsObjectOffInItsStart) {
  openProbes({"a"});
  takeTrace();
  probe("a").traceFrames = true;
  // Set after the scene is opened but before its first frame, which is early enough because starts
  // wait for that frame. The object switches off before any step or frame call of its own, so none
  // of these is traced.
  probe("a").whenStarted = [&] { object("a").setActive(false); };
  runFrames(2);
  EXPECT_EQ(takeTrace(), "a.start a.disable");
}

// What an enemy hidden until it is called relies on: it is enabled before it starts, its start may
// hide it and go on, messages reach it before its start, and each switch-on enables it again without
// a second start. A neighbour on the same object starts only once the object is back.
TEST_F(LifecycleTest, AStartThatHidesItsObjectGoesOnAndTheObjectStartsNothingUntilItIsBack) {
  openObjects(R"({"name": "sender", "components": {"Probe": {}}},
    {"name": "hidden", "components": {"Probe": {}, "Probe#2": {}}})");
  Probe& first = probe("hidden");
  // The sender stands first in the scene, so its start runs before those of the hidden object, and
  // its message reaches both probes there, hence two pings.
  probe("sender").whenStarted = [&] { object("hidden").send("Ping"); };
  first.whenStarted = [&] {
    object("hidden").setActive(false);
    first.note("goesOn");
  };
  takeTrace();
  runFrames(2);
  EXPECT_EQ(takeTrace(), "sender.start hidden.Ping hidden.Ping hidden.start hidden.disable hidden.disable hidden.goesOn");
  // The object is inactive now, so the same message reaches neither probe.
  object("hidden").send("Ping");
  EXPECT_EQ(takeTrace(), "");

  // The first return enables both probes and starts only the neighbour, which was held back when
  // the object vanished. The second return has nothing left to start.
  for (const char* expected : {"hidden.enable hidden.enable hidden.start", "hidden.enable hidden.enable"}) {
    object("hidden").setActive(true);
    runFrames(1);
    EXPECT_EQ(takeTrace(), expected);
    object("hidden").setActive(false);
    takeTrace();
  }
}

TEST_F(LifecycleTest, StepsAreCappedAfterAStallAndStopWithTheTimeScale) {
  startProbes({"a"});
  const auto before = engine.clock().steps;
  engine.runFrame(5);
  // Five seconds would be 250 steps of 0.02, but no more than 8 are run, so that one stall does
  // not cause another.
  EXPECT_EQ(engine.clock().steps - before, 8u);

  const float stoppedAt = now();
  setTimeScale(0);
  probe("a").traceFrames = true;
  runFrames(1);
  // With time stopped there is no step, yet the frame calls go on, so whatever runs on unscaled
  // time can still work.
  EXPECT_EQ(takeTrace(), "a.frame a.after");
  EXPECT_EQ(frameTime(), 0);
  EXPECT_EQ(now(), stoppedAt);
  // The unscaled clock counts the whole stall: 0.02 for the frame in startProbes, then 5, then
  // another 0.02.
  EXPECT_NEAR(unscaledNow(), 5.04, 1e-4);
}

TEST_F(LifecycleTest, ADestroyedTreeStaysReadableUntilTheEndOfTheFrame) {
  openObjects(
      R"({"name": "a", "tag": "T", "children": [{"name": "b", "components": {"Probe": {}}}, {"name": "c"}]})");
  runFrames(1);
  takeTrace();
  const Ref<Object> a = object("a"), rescued = object("a/c");
  const Ref<Probe> b = probe("a/b");
  a->destroy();
  // The second call must change nothing; the trace below holds one disable and one destroy.
  a->destroy();
  // The child is moved out after its tree was marked but before the frame ends, and this is still
  // in time to save it.
  rescued->setParent(nullptr);
  EXPECT_TRUE(a && b);
  EXPECT_FALSE(findByTag("T"));
  runFrames(1);
  EXPECT_EQ(takeTrace(), "b.disable b.destroy");
  // The new object and probe may be given the memory just released, and the old references must
  // not come alive again by pointing at them.
  createObject("takes their place").add<Probe>();
  EXPECT_FALSE(a || b);
  EXPECT_TRUE(rescued);
}

TEST_F(LifecycleTest, TheEarliestDestroyDelayWins) {
  const Ref<Object> a = createObject("a");
  // The shortest delay comes neither first nor last, so neither the first nor the latest call can
  // be what decides.
  for (float delay : {3.f, 1.f, 2.f}) a->destroy(delay);
  // This is 49 frames of 0.02, so the next one reaches exactly one second. The three seconds at
  // the end let the longer delays run out on an object that is already gone.
  runSeconds(0.98);
  EXPECT_TRUE(a);
  runFrames(1);
  EXPECT_FALSE(a);
  runSeconds(3);
}

TEST_F(LifecycleTest, ARemovedComponentLeavesItsObject) {
  startProbes({"a"});
  probe("a").removeFromObject();
  runFrames(1);
  EXPECT_EQ(takeTrace(), "a.disable a.destroy");
  // The object itself stays, and neither it nor the search by type offers the removed probe any
  // more.
  EXPECT_FALSE(object("a").get<Probe>());
  EXPECT_FALSE(findByType<Probe>());
}

TEST_F(LifecycleTest, ACopyPointsAtItsOwnPartsAndKeepsOutsideReferences) {
  openObjects(R"({"name": "outside"},
    {"name": "a", "children": [{"name": "part", "components": {"Probe": {}}}], "components": {"Probe": {
      "number": 7, "target": "/outside", "others": ["part", "."],
      "event": [{"target": "part", "component": "Probe", "call": "TakeInt", "argument": 3}]}}})");
  // The counter is running state and not an authored field, so the copy has to begin with 0 and
  // not 5, unlike the number 7.
  probe("a").counter = 5;
  takeTrace();
  // The copy is placed inside the very tree it is made from, so its "part" must be its own and not
  // the one that now holds it.
  Object& copy = copyObject(object("a"), {1, 2, 0}, {}, object("a/part"));
  EXPECT_EQ(takeTrace(), "a.create part.create a.enable part.enable");

  const Probe& twin = *copy.get<Probe>();
  const Ref<Probe> part = copy.find("part")->get<Probe>();
  EXPECT_EQ(copy.position(), Vec3(1, 2, 0));
  EXPECT_EQ(twin.number, 7);
  EXPECT_EQ(twin.counter, 0);
  EXPECT_EQ(twin.target.get(), &object("outside"));
  // Both references point within the copied tree, to the part and to the object itself, so they
  // are redirected to the copy. The target above lies outside the tree and stays as it was.
  EXPECT_THAT(twin.others, testing::ElementsAre(part, copy.get<Probe>()));
  EXPECT_EQ(twin.event.bindings[0].target.get(), part.get());
}

TEST_F(LifecycleTest, ASceneLoadsAtTheEndOfTheFrameAndSparesKeptObjects) {
  startProbes({"kept", "lost"});
  engine.files().provide("scenes/next.json",
                         R"({"objects": [{"name": "new", "components": {"Probe": {}}}]})");
  object("kept").keepAcrossScenes();
  probe("kept").callAfter("Ping", 0.04f);
  loadScene("next");
  // The request only takes effect at the end of a frame, so the old scene is still the current one
  // here.
  EXPECT_NE(sceneName(), "next");
  runFrames(2);
  EXPECT_EQ(sceneName(), "next");
  // The first frame ends with the change of scene, and the second starts the new probe. The kept
  // object is neither disabled nor created again, and its pending call still arrives after 0.04
  // seconds.
  EXPECT_EQ(takeTrace(), "lost.disable lost.destroy new.create new.enable new.start kept.Ping");
  // Three frames in all, including the one in startProbes: loading a scene does not set the clock
  // back.
  EXPECT_NEAR(now(), 0.06, 1e-5);
}

TEST_F(LifecycleTest, SearchesSeeOnlyActiveObjectsAndFollowTagChanges) {
  // The inactive object comes first and has the same name and tag, so a search that did not skip
  // it would return the wrong one.
  openObjects(R"({"name": "x", "tag": "T", "active": false, "components": {"Probe": {}}},
    {"name": "top", "components": {"Probe": {}}, "children": [{"name": "x", "tag": "T"}]})");
  Object& inner = object("top/x");
  EXPECT_EQ(findByTag("T").get(), &inner);
  EXPECT_EQ(findByName("x").get(), &inner);
  EXPECT_EQ(findByType<Probe>(), inner.inParents<Probe>());
  inner.setTag("U");
  EXPECT_FALSE(findByTag("T"));
  EXPECT_EQ(findByTag("U").get(), &inner);
}

TEST_F(LifecycleTest, UsingAnEmptyReferenceIsLoggedOnceAndTheGameGoesOn) {
  startProbes({"a"});
  // The target was never set, so the call goes through an empty reference. The error still has to
  // name the scene file, the object and the field.
  probe("a").whenPinged = [&] { probe("a").target->destroy(); };
  object("a").send("Ping");
  EXPECT_THAT(takeErrors(),
              testing::AllOf(HasSubstr("inline1.json"), HasSubstr("\"a\""), HasSubstr("\"target\"")));
  object("a").send("Ping");
}

TEST_F(LifecycleTest, PosesComposeMirrorAndSurviveANewParent) {
  openObjects(R"({"name": "p", "position": [10, 0], "rotation": 90, "scale": [2, 2], "children": [
      {"name": "c", "position": [1, 0]}]},
    {"name": "turned", "rotation": [0, 180, 0]}, {"name": "flipped", "scale": [-1, 1]})");
  Object& child = object("p/c");
  // The local (1, 0) is scaled to (2, 0), turned by 90 degrees to (0, 2) and then moved to (10,
  // 2). Any other order would end elsewhere.
  EXPECT_THAT(child.position(), IsNear(Vec2{10, 2}, 1e-4));
  EXPECT_THAT(child.right(), IsNear(Vec2{0, 1}, 1e-4));
  // Half a turn about y and a negative scale in x must mirror a point in the same way.
  for (const char* mirror : {"turned", "flipped"})
    EXPECT_THAT(object(mirror).toWorld({1, 1, 0}), IsNear(Vec2{-1, 1}, 1e-4));

  object("p").setParent(child);
  EXPECT_THAT(takeErrors(), HasSubstr("child of itself"));
  child.setParent(object("turned"));
  // The child kept its world pose under the new parent, so its right still points up and one unit
  // takes it from y = 2 to 3. Its scale of 2 does not lengthen the move.
  child.moveInOwnSpace({1, 0, 0});
  EXPECT_THAT(child.position(), IsNear(Vec2{10, 3}, 1e-4));
  EXPECT_THAT(child.scale(), IsNear(Vec3(2, 2, 1), 1e-4));
}

// Objects keep their world poses, and only moves keep their turns; after any change above them,
// they must agree bit for bit with a fresh copy.
TEST_F(LifecycleTest, KeptWorldPosesFollowEveryChangeAboveThem) {
  openObjects(R"({"name": "p", "position": [10, 0], "rotation": 30, "scale": [2, 1], "children": [
      {"name": "c", "position": [1, 0.5], "rotation": 15, "children": [
        {"name": "g", "position": [0, 2], "scale": [-1, 1]}]}]},
    {"name": "other", "position": [-3, 4], "rotation": [0, 180, 0]})");
  Object &p = object("p"), &c = object("p/c");
  auto poseOf = [](const Object& o) {
    return std::tuple{o.position(), o.rotation(), o.scale(), o.right(), o.up(), Placement::of(o)};
  };
  // A fresh copy under the same parent has no kept pose and must work out its own, which makes it
  // the measure. The bytes are compared because == would treat 0 and -0 as equal; this only works
  // while the tuples have no padding.
  auto check = [&] {
    const Object& g = *c.children().front();
    const auto kept = std::tuple{poseOf(c), poseOf(g)};
    const Object& copy = copyObjectUnder(c, c.parent());
    const auto fresh = std::tuple{poseOf(copy), poseOf(*copy.children().front())};
    EXPECT_EQ(std::memcmp(&kept, &fresh, sizeof kept), 0);
  };
  // Reading the poses before the first change fills the kept ones, without which there would be
  // nothing stale to catch.
  check();
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"p moved", [&] { p.setLocalPosition({11, 1, 0}); }},
      {"p turned", [&] { p.setLocalRotation(Rotation::aboutZ(50)); }},
      {"p scaled", [&] { p.setLocalScale({1, 3, 1}); }},
      {"p turned, then moved", [&] { p.setLocalRotation(Rotation::aboutZ(-20)); p.moveBy({0.5f, 0, 0}); }},
      {"p turned, c read, p moved", [&] {
         p.setLocalRotation(Rotation::aboutZ(5));
         // Reading c here, at 5 + 15 = 20 degrees, brings its kept pose up to date after the turn,
         // so the following move is the only change still to be passed on.
         EXPECT_NEAR(c.rotation().angle(), 20, 1e-3);
         p.moveBy({0, 1, 0});
       }},
      {"p turned by the sign of a zero alone, c moved, then p", [&] {
         Rotation same = p.localRotation();
         // Turns 0 into -0, which compares equal but has other bits. A test for "nothing changed"
         // that used == would leave the poses below out of date.
         same.axis.x = -same.axis.x;
         p.setLocalRotation(same);
         c.moveBy({0.5f, 0, 0});
         check();
         p.moveBy({0, 0.5f, 0});
       }},
      {"c moved in the world", [&] { c.setPosition({2, 2, 0}); }},
      {"c placed, its turn kept", [&] { c.setPose({3, 1, 0}, c.rotation()); }},
      {"c placed and turned", [&] { c.setPose({3, 1, 0}, Rotation::aboutZ(70)); }},
      {"c under another parent", [&] { c.setParent(object("other")); }},
      {"c back with its local pose", [&] { c.setParent(p, Object::Keep::LocalPose); }},
      {"p switched off, moved and on", [&] {
         // The move happens while the tree is inactive, and it must not be missed when the tree
         // comes back.
         p.setActive(false);
         p.moveBy({1, 0, 0});
         p.setActive(true);
       }},
  };
  // The changes build on one another, so each begins with the poses left and read by the one
  // before. Their order is part of the test.
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    change();
    check();
  }
}

TEST_F(LifecycleTest, WhatMovesInStepsIsDrawnGlidingBetweenThem) {
  startProbes({"a"});
  Object& child = createObject("child", object("a"));
  probe("a").whenStepped = [&] { object("a").moveBy({1, 0, 0}); };
  frameSeconds = 1.0 / 120;
  // These frames last 0.025 seconds together, more than one step of 0.02, so the glide is under
  // way before it is measured.
  runFrames(3);
  auto drawnX = [&] { return (child.position() + child.drawOffset()).x; };
  for (int i = 0; i < 12; ++i) {
    const float before = drawnX();
    runFrames(1);
    // One unit per step is 50 units a second, or about 0.417 per frame at 120 frames. The position
    // itself jumps by a whole unit in some frames and stands still in others; only with the draw
    // offset is the motion even, for a child as well.
    EXPECT_NEAR(drawnX() - before, 50.0 / 120, 1e-3);
  }
}

}  // namespace
}  // namespace platform
