// Level streaming: the nearest slice, the window, the decisions, the log, and what it must never undo.
#include "level/door.h"
#include "level/gadget_kit.h"
#include "level/segment_kit.h"
#include "level/segment_region_2d.h"
#include "level/segment_region_all_2d.h"
#include "level/segment_streamer_2d.h"
#include "platform/drawing.h"
#include "platform/physics.h"
#include "tests/platform/probe.h"
#include "tests/support/level_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(SegmentKitTest, TheNearestCentreIsFoundByBinarySearch) {
  const std::vector<float> three = {5, 15, 25};
  const struct {
    std::vector<float> centres;
    float x;
    int expected;
  } cases[] = {
      {{}, 3, -1},      {{7}, -100, 0},  {{7}, 100, 0},   {three, -40, 0}, {three, 90, 2},
      {three, 10, 1},   {three, 20, 2},  {three, 14, 1},  {three, 16, 1},  {three, 9.9f, 0},
  };
  // No centres gives -1, and a point beyond either end gets the end slice. A tie goes to the
  // right: 10 lies 5 from both 5 and 15 and gives index 1, while 9.9 still gives 0.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.centres.size() << " centres, x " << c.x);
    EXPECT_EQ(FindNearestIndex(c.centres, c.x), c.expected);
  }
}

TEST(SegmentKitTest, TheWindowWidensTheMainRunByThePrefetchAndIsCutAtTheEnds) {
  const struct {
    int centre, count, main, prefetch, lo, hi;
  } cases[] = {
      {5, 10, 1, 1, 4, 6},   // The defaults.
      {5, 10, 4, 1, 3, 8},   // An even main run puts its extra slice on the right.
      {5, 10, 3, 0, 4, 6},  {5, 10, 0, 2, 3, 7}, {0, 10, 1, 1, 0, 1}, {9, 10, 1, 1, 8, 9},
      {0, 10, 4, 2, 0, 4},  {0, 1, 1, 1, 0, 0},   // One slice is always the centre and on.
      {5, 10, 20, 0, 1, 9},  // A main run as long as the level, cut at the right end, not shifted.
      {5, 10, 1, -1, 6, 4},  // A negative prefetch narrows it until it is empty.
  };
  // Take centre 5, main 4 and prefetch 1: the main run is 4 to 7, one slice to the left and two to
  // the right, and the prefetch makes it 3 to 8. A main of 0 still keeps the centre, so prefetch 2
  // gives 3 to 7. A main of 20 in 10 slices fits a run of 10, from 1 to 10, cut at 9.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "centre " << c.centre << " of " << c.count << ", main " << c.main
                                    << ", prefetch " << c.prefetch);
    const SegmentSpan window = SegmentWindow(c.centre, c.count, c.main, c.prefetch);
    EXPECT_EQ(window.lo, c.lo);
    EXPECT_EQ(window.hi, c.hi);
  }
  // An empty window, 6 to 4, does not even hold its own centre.
  EXPECT_FALSE(SegmentWindow(5, 10, 1, -1).has(5));
}

// A strip from x 0 to 100 under the level's root: a floor along all of it and a post in the middle of
// every tenth, each with a shape and a sprite; the player is a bare object tagged "Player".
std::string strip(const std::string& streamer, const std::string& more = "", float playerX = 0) {
  std::string posts;
  // Gives Post5, Post15 and so on to Post95. With ten slices each post stands on a slice centre,
  // so the post's name tells its slice: Post45 is in slice 4.
  for (int x = 5; x < 100; x += 10)
    posts += joinText(R"(, {"name": "Post)", x, R"(", "position": [)", x,
                      R"(, 1], "components": {"BoxShape": {}, "SpriteView": {"sprite": "box"}}})");
  return joinText(R"({"name": "Player", "tag": "Player", "position": [)", playerX, R"(, 1]},
    {"name": "Level", "tag": "LevelRoot", "children": [
      {"name": "Start"}, {"name": "End", "position": [100, 0]},
      {"name": "Floor", "position": [50, -0.5], "components": {"BoxShape": {"size": [100, 1]}}})",
                  posts, more, "]}, ", streamer);
}

std::string slicerObject(const std::string& fields = "") {
  // The default of ten slices is left out when the caller sets its own, so the key does not appear
  // twice. The quotes in the search keep segmentWidth from matching. Since fields are appended to
  // an open object, they must begin with a comma.
  const bool counted = fields.find("\"segments\"") != std::string::npos;
  return R"({"name": "Streamer", "components": {"SegmentRegionAll2D": {"startMarker": "/Level/Start",
    "endMarker": "/Level/End")" +
         std::string(counted ? "" : R"(, "segments": 10)") + fields + "}}}";
}

class StreamingTest : public LevelTest {
 protected:
  void openStrip(const std::string& fields = "", const std::string& more = "", float playerX = 0) {
    openObjects(strip(slicerObject(fields), more, playerX));
    // The slices are built and the first window is chosen in this frame. A test that has to change
    // the markers or the log sink before then opens the strip itself.
    runFrames(1);
  }
  SegmentRegionAll2D& slicer() { return component<SegmentRegionAll2D>("Streamer"); }
  Object& player() { return object("Player"); }
  Shape& shapeOf(const std::string& name) { return *object("Level/" + name).get<Shape>(); }
  Drawn& lookOf(const std::string& name) { return *object("Level/" + name).get<Drawn>(); }
  // Being streamed out is kept apart from enabled, which belongs to the game. isOn needs both: the
  // shape enabled and its slice in.
  bool isOut(const std::string& name) { return shapeOf(name).streamedOut(); }
  // The default settle time is twice the 0.25 s for which a fresh decision holds, so a move made
  // straight after a switch is still acted on before this returns.
  void movePlayer(float x, double settle = 0.5) {
    player().setPosition({x, 1, 0});
    runSeconds(settle);
  }
  float lastSwitchTime() { return *slicer().fieldNamed<float>("lastSwitchTime"); }
};

TEST_F(StreamingTest, SlicesAreCutByCountOrByWidthBetweenTheMarkersInEitherOrder) {
  const struct {
    std::string fields;
    bool reversed;
    std::size_t slices;
    float width;
  } cases[] = {
      {"", false, 10, 10},
      {"", true, 10, 10},
      {R"(, "divideMode": "ByWidth", "segmentWidth": 30)", false, 4, 25},
      {R"(, "divideMode": "ByWidth", "segmentWidth": 500)", false, 1, 100},  // A short range: one slice.
      {R"(, "segments": 0)", false, 0, 100},
  };
  // By width, the number of slices is rounded up and the width then shrinks to fit: 100 / 30 gives
  // 4 slices of 25. A count of 0 builds no slices, and the width stays at the full 100.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fields + (c.reversed ? " reversed" : ""));
    openObjects(strip(slicerObject(c.fields)));
    if (c.reversed) {
      // The markers are swapped before the first frame, because the slices are cut then.
      object("Level/Start").setPosition({100, 0, 0});
      object("Level/End").setPosition({0, 0, 0});
    }
    runFrames(1);
    const auto& slices = slicer().slices();
    ASSERT_EQ(slices.size(), c.slices);
    EXPECT_FLOAT_EQ(slicer().segWidth(), c.width);
    if (slices.empty()) {
      EXPECT_FALSE(isOut("Post95")) << "without slices nothing is ever switched";
      // The checks below read the first and last slice, which an empty list does not have.
      continue;
    }
    // The first slice starts at the smaller x even when the start marker is the one on the right.
    EXPECT_FLOAT_EQ(slices.front().minX, 0);
    EXPECT_FLOAT_EQ(slices.back().maxX, 100);
    EXPECT_FLOAT_EQ(slices.front().centerX, c.width / 2);
  }
}

TEST_F(StreamingTest, OnlyTheWindowRoundTheHeroIsOnAndAFloorInEverySliceStaysOn) {
  openStrip();
  // The hero at x 0 is in slice 0. The default prefetch adds one slice on each side, and the one
  // on the left does not exist.
  EXPECT_THAT(slicer().activeSlices(), ElementsAre(0, 1));
  EXPECT_FALSE(isOut("Post5"));
  EXPECT_FALSE(isOut("Post15"));
  EXPECT_TRUE(isOut("Post25"));
  EXPECT_FALSE(shapeOf("Post25").isOn());
  EXPECT_TRUE(shapeOf("Post25").enabled()) << "the game's own flag is left alone";
  EXPECT_TRUE(lookOf("Post25").streamedOut());
  EXPECT_FALSE(castRay({20, 1}, {1, 0}, 10).has_value()) << "a streamed-out post stops no ray";

  movePlayer(52);
  // The centre nearest to 52 is 55, that of slice 5, so the window covers x 40 to 70.
  EXPECT_EQ(slicer().centerIdx(), 5);
  EXPECT_THAT(slicer().activeSlices(), ElementsAre(4, 5, 6));
  EXPECT_TRUE(isOut("Post5") && isOut("Post35") && isOut("Post75"));
  EXPECT_FALSE(isOut("Post45") || isOut("Post55") || isOut("Post65"));
  // The floor was collected by every slice, and is on while any of them is.
  EXPECT_FALSE(isOut("Floor"));
  EXPECT_TRUE(shapeOf("Floor").isOn());
}

TEST_F(StreamingTest, DecisionsWaitForTheHoldTimeAndForTheHeroToMoveBeyondTheHysteresis) {
  openStrip("", "", 9.9f);
  runSeconds(0.5);
  const float decided = lastSwitchTime();
  EXPECT_EQ(slicer().centerIdx(), 0);
  // The full second rules out the hold time as the reason for the refusal, which leaves the
  // distance.
  movePlayer(10.1f, 1);  // Nearer the second centre, but only 0.2 away.
  EXPECT_EQ(slicer().centerIdx(), 0);
  EXPECT_FLOAT_EQ(lastSwitchTime(), decided);
  // He is now 0.3 from 9.9, where the last decision was made, though only 0.1 from his last
  // position. The distance is therefore measured from the place of the decision, and small steps
  // add up.
  player().setPosition({10.2f, 1, 0});
  ASSERT_TRUE(runUntil([&] { return slicer().centerIdx() == 1; }, 0.2));
  const float second = lastSwitchTime();
  // Within 0.25 s of that decision even a long move is refused.
  player().setPosition({80, 1, 0});
  // Stops 0.01 s short of the hold time, so that a frame falling close to the limit does not
  // decide the test.
  while (now() < second + 0.24f) {
    runFrames(1);
    ASSERT_EQ(slicer().centerIdx(), 1) << now() - second;
  }
  runSeconds(0.12);
  // With the hold time over, the centre goes from 1 straight to 8, without passing through the
  // slices between.
  EXPECT_EQ(slicer().centerIdx(), 8);
  EXPECT_GE(lastSwitchTime() - second, 0.25f);
}

TEST_F(StreamingTest, TheLogLinesAreWrittenAsTheyStand) {
  std::vector<std::string> lines;
  // The sink keeps a reference to lines, so it has to be replaced before lines goes out of scope
  // at the end of the test.
  setLogSink([&](Severity, const std::string& line) { lines.push_back(line); });
  // Each half holds five posts and the floor that spans both. That makes five sprites and six
  // shapes, which are the R=5, C=6 and T=11 expected below.
  openObjects(strip(slicerObject(R"(, "segments": 2, "debugLogs": true)")));
  runFrames(1);
  EXPECT_THAT(lines, ElementsAre("[SegmentRegionAll2D] slice#0: T=11, G=0, R=5, C=6, RB=0, GO=0",
                                 "[SegmentRegionAll2D] slice#1: T=11, G=0, R=5, C=6, RB=0, GO=0",
                                 "[SegmentRegionAll2D] center=0, window=[0..1]",
                                 "[SegmentRegionAll2D] Ready slices=2, width=50.00"));
  // Emptied before the next level, because ElementsAre has to match the complete list.
  lines.clear();
  const std::string regions = R"({"name": "West", "position": [25, 1], "components": {"BoxShape": {"size": [50, 6]},
      "SegmentRegion2D": {}}}, {"name": "East", "position": [75, 1], "components": {"BoxShape": {"size": [50, 6]},
      "SegmentRegion2D": {}}}, {"name": "Streamer", "components": {"SegmentStreamer2D": {"autoRenameByIndex": true}}})";
  openObjects(strip(regions));
  runFrames(1);
  EXPECT_THAT(lines, ElementsAre("[SegmentStreamer2D] Deactivated ALL (2) regions first.",
                                 "[SegmentStreamer2D] center=0, window=[0..1], on=0,1",
                                 "[SegmentStreamer2D] Ready. Regions=2, main=1, prefetch=1"));
  // Looking the region up as Seg_001 also proves the renaming, since it was placed as East.
  EXPECT_EQ(component<SegmentRegion2D>("Seg_001").RegionIndex, 1) << "East, renamed by its place";

  const struct {
    std::string objects, line;
  } failures[] = {
      {R"({"name": "Streamer", "components": {"SegmentStreamer2D": {}}})",
       "[SegmentStreamer2D] No SegmentRegion2D found in scene."},
      {R"({"name": "Streamer", "components": {"SegmentRegionAll2D": {}}})", "[SegmentRegionAll2D] Missing LevelRoot!"},
      {R"({"name": "Root", "tag": "LevelRoot"}, {"name": "Streamer", "components": {"SegmentRegionAll2D": {}}})",
       "[SegmentRegionAll2D] Missing Player!"},
      {R"({"name": "Root", "tag": "LevelRoot"}, {"name": "P", "tag": "Player"},
          {"name": "Streamer", "components": {"SegmentRegionAll2D": {}}})",
       "[SegmentRegionAll2D] Need startMarker & endMarker!"},
  };
  for (const auto& c : failures) {
    SCOPED_TRACE(c.line);
    openObjects(R"({"name": "P", "tag": "Player"}, )" + c.objects);
    // A tagged player is put in front of each case's objects, so the case about the player takes
    // the tag away again. This has to happen before the first frame, when the streamer looks for
    // it.
    if (c.line.find("Missing Player") != std::string::npos) object("P").setTag("");
    lines.clear();
    runFrames(1);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), c.line);
    // The streamer is the object's only component, so index 0 is the one that has switched itself
    // off.
    EXPECT_FALSE(object("Streamer").components()[0]->enabled()) << "it stays off";
  }
  setLogSink({});
}

TEST_F(StreamingTest, HandPlacedRegionsCountWhatTwoOfThemHoldAndNeverStopARay) {
  const std::string regions = R"({"name": "West", "position": [25, 1], "components": {"BoxShape": {"size": [50, 6]},
      "SegmentRegion2D": {}}}, {"name": "East", "position": [75, 1], "components": {"BoxShape": {"size": [50, 6]},
      "SegmentRegion2D": {}}}, {"name": "Streamer", "components": {"SegmentStreamer2D": {"prefetchEachSide": 0,
      "debugLogs": false}}})";
  // With no prefetch a single region is on at a time, so the floor, which lies in both, shows
  // whether shared contents are counted. Switching East off must not take the floor from West.
  openObjects(strip(regions));
  runFrames(1);
  auto& streamer = component<SegmentStreamer2D>("Streamer");
  EXPECT_THAT(streamer.activeRegions(), ElementsAre(0));
  EXPECT_TRUE(isOut("Post75"));
  EXPECT_FALSE(isOut("Post25"));
  EXPECT_FALSE(isOut("Floor")) << "in both regions, and one of them is on";
  // The ray starts inside West's box, which spans x 0 to 50 and is switched on, yet the first
  // thing it meets is the post.
  const std::optional<Hit> hit = castRay({20, 1}, {1, 0}, 100);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->object().name(), "Post25") << "the region's box is passed over";
  movePlayer(90);
  EXPECT_THAT(streamer.activeRegions(), ElementsAre(1));
  EXPECT_TRUE(isOut("Post25"));
  // West has gone off and East has come on, and the floor has to survive that handover too.
  EXPECT_FALSE(isOut("Post75") || isOut("Floor"));
}

TEST_F(StreamingTest, WhatTheGameSwitchedOffStaysOffThroughACycle) {
  openStrip();
  // A one-shot trigger spent and a mesh hidden while their slice was on...
  disableOwnShape(object("Level/Post15"));
  lookOf("Post15").setEnabled(false);
  // ...and a shape switched off by the game while its slice was out.
  shapeOf("Post45").setEnabled(false);
  // At 80 the slice of Post15 is out. The way back passes 40, which brings in the slice of Post45,
  // and 0 then sends that one out again, so both posts go through a change of state.
  movePlayer(80);
  EXPECT_TRUE(isOut("Post15"));
  movePlayer(40);
  movePlayer(0);
  EXPECT_FALSE(isOut("Post15"));
  EXPECT_TRUE(isOut("Post45"));
  // The slice is back, but the enabled flag that the game cleared has not been set again, so the
  // shape stays off.
  EXPECT_FALSE(shapeOf("Post15").enabled() || shapeOf("Post15").isOn());
  EXPECT_FALSE(lookOf("Post15").enabled() || lookOf("Post15").isOn());
  // A tie between the centres 35 and 45 goes right, so slice 4 is the centre and Post45 is within
  // the window. Its shape is now held off by the game's flag alone.
  movePlayer(40);
  EXPECT_FALSE(shapeOf("Post45").isOn());
  EXPECT_FALSE(shapeOf("Post45").enabled());
}

// A slash that meets a jar and a guard at once strikes them in the order a search lists them; a
// jar whose slice went out and came back must keep its place ahead of the guard placed after it.
TEST_F(StreamingTest, ASearchListsAStreamedBackShapeWhereItStoodBefore) {
  // The guard is placed outside the Level object and after it, so it should follow the post in a
  // search.
  openObjects(strip(slicerObject() + R"(, {"name": "Guard", "position": [25.5, 1], "components": {"BoxShape": {}}})"));
  runFrames(1);
  // The post must really have been out once, or keeping its place would prove nothing.
  ASSERT_TRUE(isOut("Post25"));
  movePlayer(25);
  ASSERT_FALSE(isOut("Post25"));
  std::vector<std::string> names;
  // Both centres lie 0.25 from the middle of the circle, so distance cannot decide the order.
  for (const Ref<Shape>& shape : shapesInCircle({25.25f, 1}, 0.4f)) names.push_back(shape->object().name());
  EXPECT_THAT(names, ElementsAre("Post25", "Guard"));
}

TEST_F(StreamingTest, AStreamedOutObjectsRoutinesAndTimedCallsResumeWhenItComesBack) {
  // The hero starts at 90 so that the hatch's slice is on when the routine and the timed call are
  // begun.
  openStrip(R"(, "toggleObjects": true)",
            R"(, {"name": "Hatch", "position": [90, 3], "components": {"BoxShape": {}, "Probe": {}}})", 90);
  auto& hatch = component<Probe>("Level/Hatch");
  Probe::trace.clear();
  hatch.run(hatch.PingAfter(waitSeconds(1)));
  hatch.callAfter("TakeInt", 1);
  // Uses up 0.3 of the second on both timers, and lets the hold time of the first decision pass so
  // that the next move is acted on promptly.
  runSeconds(0.3);
  movePlayer(0);
  EXPECT_FALSE(object("Level/Hatch").active());
  // The object's own switch is untouched; it is inactive because of its slice alone.
  EXPECT_TRUE(object("Level/Hatch").switchedOn());
  EXPECT_FALSE(shapeOf("Post95").streamedOut()) << "in object mode only whole objects are switched";
  EXPECT_TRUE(object("Level/Post95").streamedOut());
  runSeconds(5);
  // Five seconds are far more than either timer had left, so a clock that ran on would have put
  // more in the trace than the disabling.
  EXPECT_EQ(Probe::trace, "Hatch.disable");
  // The settle time is shorter than the roughly 0.7 s still to run, so the trace can be emptied
  // before either timer fires.
  movePlayer(90, 0.2);
  ASSERT_TRUE(object("Level/Hatch").active());
  Probe::trace.clear();
  EXPECT_TRUE(runUntil([] { return Probe::trace.find("Ping") != std::string::npos; }, 2));
  // Both finish after the return, and in a fixed order: the timed call comes before the routine.
  EXPECT_EQ(Probe::trace, "Hatch.int=0 Hatch.Ping");
}

class StreamedLevelTest : public LevelTest {
 protected:
  // The ten slices run from x -50 to 50, so slice 0 covers -50 to -40 and slice 5 covers 0 to 10.
  // The content becomes further children of Level, which is why it must begin with a comma and why
  // its objects are found under Level/.
  void playStreamed(const std::string& content) {
    playLevel(R"({"name": "Level", "tag": "LevelRoot", "children": [
        {"name": "Start", "position": [-50, 0]}, {"name": "End", "position": [50, 0]})" +
              content + R"(]}, {"name": "Streamer", "components": {"SegmentRegionAll2D": {
        "startMarker": "/Level/Start", "endMarker": "/Level/End", "segments": 10}}})");
  }
};

TEST_F(StreamedLevelTest, AnOpenedDoorStaysOpenAfterItsSliceCycles) {
  playStreamed(R"(, {"name": "Door", "template": "level/door"})");
  standHero({-1, 0});
  runSeconds(0.3);
  Door& door = component<Door>("Level/Door");
  Shape& panel = *object("Level/Door/Panel").get<Shape>();
  // The door has to have noticed the hero before it is sent ActiveNow.
  ASSERT_TRUE(door.activeed);
  object("Level/Door").send("ActiveNow");
  runSeconds(door.Delay + 0.1);
  // Opening switches the panel's own shape off, the same flag that streaming has to leave alone.
  ASSERT_FALSE(panel.enabled());
  // With the hero here the window reaches no further right than x -20, so the door at 0 is out.
  standHero({-40, 0});
  runSeconds(0.5);
  EXPECT_TRUE(panel.streamedOut());
  standHero({-1, 0});
  runSeconds(0.5);
  EXPECT_FALSE(panel.streamedOut());
  // The panel is no longer streamed out, so its being off now rests on the enabled flag that
  // opening the door cleared.
  EXPECT_FALSE(panel.isOn()) << "the door is still open";
  EXPECT_TRUE(door.opened);
}

TEST_F(StreamedLevelTest, ACrateOnALedgeIsFrozenWhileItsSliceIsOutAndComesBackWhereItWas) {
  playStreamed(R"(, {"name": "Ledge", "layer": 9, "position": [30, 2.5], "components": {"BoxShape": {"size": [4, 1]}}},
                  {"name": "Crate", "template": "level/crate", "position": [30, 4]})");
  Object& crate = object("Level/Crate");
  // The body has to stop together with the shapes. The ledge is out as well, so a body left
  // running would have nothing to rest on.
  EXPECT_TRUE(crate.get<Body>()->streamedOut()) << "its colliders went, and it with them";
  runSeconds(2);
  EXPECT_THAT(crate.position(), IsNear(Vec3(30, 4, 0), 0.01f)) << "it did not fall through the ledge";
  // From x 22 the centre is slice 7, and the window of 6 to 8 covers x 10 to 40. Ledge and crate
  // therefore come back together.
  standHero({22, 0});
  runSeconds(1);
  EXPECT_FALSE(crate.get<Body>()->streamedOut());
  EXPECT_THAT(crate.position(), IsNear(Vec3(30, 4, 0), 0.05f));
}

TEST_F(StreamedLevelTest, ACratePushedIntoAnotherSliceGoesWithItsNewSlice) {
  playStreamed(R"(, {"name": "Crate", "template": "level/crate", "position": [-25, 1]})");
  Object& crate = object("Level/Crate");
  // The crate has to start in a slice that is on; its first slice is 2, which covers x -30 to -20.
  ASSERT_FALSE(crate.get<Body>()->streamedOut());
  crate.setPosition({5, 1, 0});  // As if pushed along, from the third slice to the sixth.
  // Gives the streamer time to notice the new place while the hero has not yet moved.
  runSeconds(0.5);
  standHero({0, 0});
  runSeconds(0.5);
  EXPECT_FALSE(crate.get<Body>()->streamedOut()) << "the slice it left is off, the one it is in is on";
  EXPECT_TRUE(crate.get<Shape>()->isOn());
  // From -40 the window reaches from slice 0 to slice 2, which takes in the slice the crate came
  // from. That it still goes out shows that it now belongs to the slice it was pushed into.
  standHero({-40, 0});
  runSeconds(0.5);
  EXPECT_TRUE(crate.get<Body>()->streamedOut()) << "and it goes when that one does";
}

}  // namespace
}  // namespace game
