// Queries, terrain and the settings file.
#include "tests/platform/physics_test.h"

namespace platform {
namespace {

// Opens small scenes written as JSON and checks what rays, lines, circles, boxes and points report
// in them, then how terrain, concave polygons and chains collide, answer queries and get painted.
// Queries read the scene as it stands, even right after a change, while contacts appear only once
// frames have run, after which a Feeler tells what it heard. The query tests share a row along the
// x axis: a box over 0.5 to 1.5 on layer 2, a trigger circle over 2.5 to 3.5 and a wall over 5 to
// 7.
class QueryTest : public PhysicsTest {
 protected:
  void openRow() {
    openObjects(R"({"name": "unseen", "layer": 2, "position": [1, 0], "components": {"BoxShape": {}}},
        {"name": "zone", "position": [3, 0], "components": {"CircleShape": {"trigger": true}}},
        {"name": "wall", "tag": "Stone", "layer": 9, "position": [6, 0], "components": {"BoxShape": {"size": [2, 4]}}})");
  }
  static std::string nameOf(const std::optional<Hit>& hit) { return hit ? hit->object().name() : ""; }
};
using TerrainTest = PhysicsTest;

TEST_F(QueryTest, ARayGivesTheNearestHitOnItsLayers) {
  openRow();
  // The length of the direction, 7, does not scale the result: the wall's near face is at 6 - 2 /
  // 2 = 5, and the distance comes back as 5.
  const std::optional<Hit> hit = castRay({0, 0}, {7, 0}, 9, Layers::of({9}));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->tag(), "Stone");
  EXPECT_THAT(hit->point, IsNear(Vec2{5, 0}, 1e-4));
  EXPECT_EQ(hit->normal, (Vec2{-1, 0}));
  EXPECT_NEAR(hit->distance, 5, 1e-4);

  // Layer 2 is left out unless it is asked for, so the ray passes the unseen box and stops at the
  // zone, which counts although it is a trigger.
  EXPECT_EQ(nameOf(castRay({0, 0}, {1, 0}, INFINITY)), "zone");
  EXPECT_EQ(nameOf(castRay({0, 0}, {1, 0}, 9, Layers::of({0, 2}))), "unseen");
  EXPECT_EQ(nameOf(castLine({9, 0}, {0, 0})), "wall");
  // Ends 0.1 short of the zone, whose edge is at 3 - 0.5 = 2.5.
  EXPECT_EQ(nameOf(castLine({0, 0}, {2.4f, 0})), "");
  // An empty set of layers matches nothing; it does not stand for the default set.
  EXPECT_EQ(nameOf(castLine({0, 0}, {9, 0}, {})), "");
}

TEST_F(QueryTest, ARayFromInsideHitsAtOnceAndOneWithoutLengthNever) {
  openRow();
  const std::optional<Hit> hit = castRay({6, 0}, {-1, 0}, 9);
  ASSERT_EQ(nameOf(hit), "wall");
  EXPECT_EQ(hit->distance, 0);
  EXPECT_EQ(hit->point, (Vec2{6, 0}));

  // The start lies inside the wall, where a ray with any length hits at once, so it is the lack of
  // length alone that gives no hit here.
  EXPECT_FALSE(castRay({6, 0}, {1, 0}, 0));
  EXPECT_FALSE(castRay({6, 0}, {1, 0}, -4));
  EXPECT_FALSE(castRay({6, 0}, {0, 0}, 4));
  EXPECT_FALSE(castLine({6, 0}, {6, 0}));
  // Floats near 9000 are about 0.001 apart, so adding 1e-6 rounds back to the start and the ray's
  // two ends coincide.
  EXPECT_FALSE(castRay({9000, 0}, {1, 0}, 1e-6f));
}

TEST_F(QueryTest, AreasFindExactlyWhatTheyCoverAndSeeChangesAtOnce) {
  openRow();
  EXPECT_EQ(namesOf(shapesInCircle({3, 0}, 2.5f)), "zone wall");
  // The circle's bounding box overlaps the wall, but its centre is about 1.13 from the corner at
  // (5, 2), more than the radius of 1.
  EXPECT_EQ(namesOf(shapesInCircle({4.2f, 2.8f}, 1)), "");
  // This strip covers y from 1.9 to 2.1 and catches the wall's top at 2; turned by 90 degrees it
  // covers x from 2.9 to 3.1 and meets only the zone.
  EXPECT_EQ(namesOf(shapesInBox({3, 2}, {5, 0.2f})), "wall");
  EXPECT_EQ(namesOf(shapesInBox({3, 2}, {5, 0.2f}, 90)), "zone");

  // No frame runs from here to the end, so each query has to pick up the change made just before
  // it.
  component<CircleShape>("zone").setRadius(3);
  EXPECT_EQ(namesOf(shapesAt({5.5f, 0})), "zone wall");
  shape("wall").setOffset({0, 10});
  EXPECT_EQ(namesOf(shapesAt({5.5f, 0})), "zone");
  shape("zone").setEnabled(false);
  EXPECT_EQ(namesOf(shapesAt({5.5f, 0})), "");
  // The turn carries the offset (0, 10) to (10, 0), which puts the centre at (16, 0), and swaps
  // the size to 4 by 2, so the lower left corner is (14, -1).
  object("wall").setRotation(Rotation::aboutZ(-90));
  EXPECT_EQ(namesOf(shapesAt({16, 0})), "wall");
  const Rect bounds = shape("wall").bounds();
  EXPECT_THAT((Vec2{bounds.x, bounds.y}), IsNear(Vec2{14, -1}, 1e-4));
  EXPECT_THAT((Vec2{bounds.width, bounds.height}), IsNear(Vec2{4, 2}, 1e-4));
  object("wall").destroy();
  EXPECT_EQ(namesOf(shapesAt({16, 0})), "");
}

TEST_F(QueryTest, ButtonsOnAMovingCameraCanBePickedButMeetNothing) {
  openOnFloor(R"({"name": "camera", "position": [0, 0, -10], "children": [
      {"name": "button", "layer": 31, "position": [1, -0.5, 5], "components": {"BoxShape": {"trigger": true}}}]})");
  for (float x = 1; x < 10; ++x) {
    runFrames(1);
    object("camera").moveBy({1, 0, 0});
    // Asked before the next frame, so the button must already have followed its parent. Layer 31
    // alone is named because the floor covers this point too.
    EXPECT_EQ(namesOf(shapesAt({x + 1, -0.5f}, Layers::of({31}))), "button");
  }
  // The button has been inside the floor all along, yet its layer is one that meets nothing.
  EXPECT_EQ(feeler("floor").take(), "");
}

TEST_F(QueryTest, SettingsChangeWhatQueriesHit) {
  // With layer 5 as the ignored one, layer 2 is back in plain queries, which is why the unseen box
  // is hit below.
  useSettings(R"({"queriesHitTriggers": false, "raysHitFromInside": false,
                  "layers": {"hidden": 5}, "ignoreQueriesLayer": "hidden"})");
  openRow();
  EXPECT_EQ(nameOf(castRay({0, 0}, {1, 0}, 9)), "unseen");
  // Starts inside the unseen box, which is now skipped, and passes the trigger on its way to the
  // wall.
  EXPECT_EQ(nameOf(castRay({1, 0}, {1, 0}, 9)), "wall");
  EXPECT_EQ(namesOf(shapesAt({3, 0})), "");
}

using PhysicsSettingsTest = LogTest;

TEST_F(PhysicsSettingsTest, AMissingOrBadFileGivesTheDefaultsAndTheShippedOneIsSound) {
  // An empty text stands for no file at all. One bad entry rejects the whole file: the third text
  // has a usable gravity of -1, yet the default of -30 must hold.
  for (const std::string text : {"", "{", R"({"gravity": [0, -1], "neverMeet": [["a", "b"]]})",
                                 R"({"gravity": [0, 1e30]})", R"({"layers": {"a": 32}})"}) {
    Engine engine({});
    if (!text.empty()) engine.files().provide("data/physics.json", text);
    EXPECT_EQ(worldGravity(), (Vec2{0, -30}));
    EXPECT_FALSE(anyLayer().has(2));
    // A missing file is no error, a bad one is reported under its path.
    EXPECT_EQ(takeErrors().starts_with("data/physics.json"), !text.empty()) << text;
  }
  Engine engine({.assetFolders = {ZEKRI_ASSETS}});
  engine.runFrame(0.02);
}

TEST_F(TerrainTest, WalkingOverSeamsAndSlopesIsOneUnbrokenContact) {
  for (const char* form : {"BoxShape", "CircleShape"})
    for (const float side : {1.f, -1.f}) {
      // A side of -1 mirrors the terrain through its scale, and the walker's start, speed and goal
      // with it.
      SCOPED_TRACE(joinText(form, side));
      openObjects(joinText(R"({"name": "ground", "scale": [)", side,
                           R"(, 1], "components": {"Terrain": {"rows": [
          "                 <#####",
          "          <<<##########",
          "#######################"]}}},
          {"name": "walker", "position": [)",
                           side, R"(, 1.55], "components": {
              "Body": {"lockRotation": true, "gravityScale": 5}, "Feeler": {}, ")",
                           form, R"(": {"friction": 0}}})"));
      runFrames(10);
      const float level = at("walker").y;
      bool touchedBoth = false;
      for (int i = 0; i < 2000 && at("walker").x * side < 21; ++i) {
        // Set anew each frame, which also clears any vertical speed; the raised gravity keeps the
        // walker pressed to the ground.
        body("walker").setVelocity({2 * side, 0});
        runFrames(1);
        const std::vector<ContactPoint>& points = feeler("walker").points;
        // At a bend one contact holds points on both surfaces. The gentle slope rises 1 over 3
        // cells, so its normal has an x of about 0.32 in size against 0 on the flat, above the 0.2
        // asked for.
        touchedBoth |= std::abs(points.front().normal.x - points.back().normal.x) > 0.2;
        if (at("walker").x * side < 9) {
          ASSERT_NEAR(at("walker").y, level, 0.002);
        }
      }
      EXPECT_THAT(at("walker"), IsNear(Vec2{21 * side, 3.5f}, 0.06));
      // A single begin and no end: crossing from cell to cell or onto a slope must not restart the
      // contact.
      EXPECT_EQ(feeler("walker").take(), "+ground");
      EXPECT_TRUE(touchedBoth);
    }
}

TEST_F(TerrainTest, ItsSidesAreContactsOfTheirOwn) {
  openObjects(R"({"name": "ground", "tag": "Wood", "layer": 9,
      "components": {"Terrain": {"rows": ["####", "   #", "   #", "####"]}}, "children": [
        {"name": "walls", "components": {"ShapeSide": {}}},
        {"name": "roof", "tag": "Trap", "components": {"ShapeSide": {"facing": "Ceilings"}}}]},
    {"name": "ball", "position": [1, 1.5], "components": {
      "Body": {"gravityScale": 0}, "CircleShape": {"friction": 0}, "Feeler": {}}})");
  // The second move still pushes to the right, so the contact with the walls lasts while the
  // ground is left and the roof is reached.
  const std::pair<Vec2, const char*> moves[] = {{{5, -1}, "+ground +walls"}, {{1, 5}, "-ground +roof"}};
  for (const auto& [velocity, heard] : moves) {
    for (int step = 0; step < 30; ++step) {
      body("ball").setVelocity(velocity);
      runFrames(1);
    }
    EXPECT_EQ(feeler("ball").take(), heard);
  }
  // A side without a tag of its own takes the terrain's.
  EXPECT_EQ(object("ground/walls").tag() + object("ground/roof").tag(), "WoodTrap");
  shape("ground").setEnabled(false);
  runFrames(1);
  EXPECT_EQ(feeler("ball").take(), "-walls -roof");
}

TEST_F(TerrainTest, QueriesSeeItsSurfaceAndItsInside) {
  openObjects(R"({"name": "ground", "position": [10, 0], "components": {"Terrain": {"cell": [2, 2], "rows": [
      "###>>",
      "#.###",
      "#####"]}}})");
  // Neighbouring slope cells form one slope: these two fall from 6 to 4 between x = 16 and 20, so
  // the surface is at 5 when x is 18.
  const std::optional<Hit> slope = castRay({18, 9}, {0, -1}, 9), cave = castRay({13, 3}, {0, 1}, 9);
  ASSERT_TRUE(slope && cave);
  EXPECT_THAT(slope->point, IsNear(Vec2{18, 5}, 1e-4));
  EXPECT_THAT(slope->normal, IsNear(Vec2{1, 2}.unit(), 1e-4));
  EXPECT_THAT(cave->point, IsNear(Vec2{13, 4}, 1e-4));
  EXPECT_EQ(castRay({17, 1}, {1, 0}, 0.1f).value().distance, 0);
  // Lies wholly within solid cells and touches no edge, so the inside has to count as well as the
  // outline.
  EXPECT_EQ(namesOf(shapesInCircle({17, 2}, 0.5f)), "ground");
  EXPECT_EQ(namesOf(shapesInCircle({13, 3}, 0.9f)), "");
}

// Twice the area, negative for a hole.
float doubleArea(const std::vector<Footprint::Points>& loops) {
  // Sums the cross products of neighbouring corners, the last paired with the first: a unit square
  // gives 2 counter-clockwise and -2 clockwise.
  float sum = 0;
  for (const Footprint::Points& loop : loops)
    for (std::size_t i = 0; i < loop.size(); ++i) sum += loop[i].cross(loop[(i + 1) % loop.size()]);
  return sum;
}

TEST_F(TerrainTest, OutlinesAndPiecesCoverTheSameAreaInAnyGrid) {
  RandomSequence random(7);
  for (int round = 0; round < 200; ++round) {
    std::string rows;
    float halves = 0;
    for (int y = 0; y < 5; ++y) {
      rows += y ? ", \"" : "\"";
      for (int x = random.nextInt(0, 9); x > 0; --x) {
        rows += "##<> "[random.nextInt(0, 5)];
        // Counts half cells, which equals twice the area: a full cell adds 2, a slope 1 and a
        // blank 0, so "#< " gives 3.
        halves += rows.back() == '#' ? 2 : rows.back() != ' ';
      }
      rows += '"';
    }
    openObjects(R"({"name": "a", "components": {"Terrain": {"rows": [)" + rows + "]}}}");
    runFrames(1);
    ASSERT_EQ(doubleArea(shape("a").footprint().pieces), halves) << rows;
    ASSERT_EQ(doubleArea(shape("a").footprint().outlines), halves) << rows;
  }
}

TEST_F(TerrainTest, ConcavePolygonsAndChainsAreSolid) {
  openObjects(R"({"name": "line", "components": {"ChainShape": {"points": [[-9, 0], [0, 0], [9, 0]]}}},
      {"name": "cup", "position": [0, 1], "components": {"Body": {}, "PolygonShape": {"points":
          [[-2, 0], [-2, 2], [-1, 2], [-1, 1], [1, 1], [1, 2], [2, 2], [2, 0], [0, 0]]}}},
      {"name": "ball", "position": [0, 4], "components": {"Body": {}, "CircleShape": {}}},
      {"name": "balloon", "position": [5, -3], "components": {"Body": {"gravityScale": -1}, "BoxShape": {}}})");
  runSeconds(3);
  // The base of 4 by 1 and two posts of 1 by 1 make 6, doubled 12. The points are listed
  // clockwise, so the positive sum also shows that the pieces are wound the other way.
  EXPECT_EQ(doubleArea(shape("cup").footprint().pieces), 12);
  // The ball rests in the hollow, 1 above the cup's underside, plus its radius of 0.5; a filled
  // hull would hold it at 2.5.
  EXPECT_THAT(at("ball"), IsNear(Vec2{0, 1.5f}, 0.06));
  // Rises against the chain from below, so a chain must stop bodies from both sides.
  EXPECT_THAT(at("balloon"), IsNear(Vec2{5, -0.5f}, 0.03));
  EXPECT_THAT(castRay({-5, -3}, {0, 1}, 9).value().normal, IsNear(Vec2{0, -1}, 1e-4));
}

TEST_F(TerrainTest, ItsViewPaintsItWhereItCollides) {
  struct Recorder final : Painter {
    std::vector<Footprint::Points> fills, lines;
    Rect view() const override { return {}; }
    void fillPolygon(std::span<const Vec2> p, Color) override { fills.emplace_back(p.begin(), p.end()); }
    void drawLine(std::span<const Vec2> p, float, Color) override { lines.emplace_back(p.begin(), p.end()); }
    void drawSprite(Sprite, const Placement&, Color) override {}
    void drawText(const std::string&, const Placement&, const TextStyle&) override {}
  } painted;
  openObjects(R"({"name": "a", "position": [10, 0], "scale": [2, 1],
      "components": {"TerrainView": {}, "Terrain": {"offset": [0, 1], "rows": ["<##"]}}})");
  component<TerrainView>("a").paint(painted);
  // Scaled by 2 along x, the slope covers 1 and the two full cells 4, together 5, doubled 10.
  EXPECT_EQ(doubleArea(painted.fills), 10);
  // The outline repeats its first point to close, and has no corner at x = 14 where the two full
  // cells join.
  EXPECT_EQ(painted.lines, (std::vector<Footprint::Points>{{{10, 1}, {16, 1}, {16, 2}, {12, 2}, {10, 1}}}));
}

}  // namespace
}  // namespace platform
