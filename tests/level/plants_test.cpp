// The ground plant, the wall plant's window and aim, and the bulb.
#include <cmath>

#include "level/cay_duoi_dat.h"
#include "level/cay_no.h"
#include "level/cay_tren_tuong.h"
#include "platform/tween.h"
#include "tests/level/level_world_test.h"

namespace game {
namespace {

// Drives three plants through their cycles by moving the hero and reading the components' own
// fields. The tests place one plant from its template, with delays, angles or forces fixed where
// chance or an early throw would blur the result. They then step frames or seconds and look at the
// plant's state or at the messages the spy heard. Loops open a fresh level in each round, so no
// state carries over between cases.
class PlantsTest : public LevelWorldTest {};

TEST_F(PlantsTest, AGroundPlantIgnoresStarsWhileClosedAndIsStunnedOpen) {
  start(placed("Plant", "ground_plant", {30, 0},
               R"("components": {"CayDuoiDat": {"hp": 1, "timeToStun": 2, "soHat": 0}})"),
        0);
  CayDuoiDat& plant = component<CayDuoiDat>("Plant");
  object("Plant").send("Hit", Vec2{30, 1});
  EXPECT_FALSE(plant.stunning) << "closed: out of its 15";
  // From x 20 the hero is 10 from the plant at x 30, inside its 15; from x 0 he was 30 away.
  hero().object().setPosition({20, 1.1f, 0});
  runFrames(2);
  ASSERT_TRUE(plant.working) << "open";
  object("Plant").send("Hit", Vec2{30, 1});
  EXPECT_TRUE(plant.stunning);
  EXPECT_TRUE(plant.closing);
  EXPECT_FALSE(plant.working);
  runSeconds(1.5);
  EXPECT_FALSE(plant.working) << "still stunned";
  // 1.5 + 0.6 = 2.1 s since the hit, just past the timeToStun of 2.
  runSeconds(0.6);
  EXPECT_TRUE(plant.working) << "reopened at once, the hero being near";
  // The star that found it open stunned it without taking its one hp.
  EXPECT_EQ(plant.hp, 1);
}

TEST_F(PlantsTest, AGroundPlantSpraysSeedsThatPoisonTheHero) {
  start(
      placed(
          "Plant", "ground_plant", {6, 0},
          R"("components": {"CayDuoiDat": {"minAngle": 120, "maxAngle": 120, "minForce": 600, "maxForce": 600}})"),
      0);
  // Equal minimum and maximum leave one angle and one force, so the spray does not depend on
  // chance.
  EXPECT_TRUE(runUntil([&] { return spy().count("ZekriBiDinhDoc") > 0; }, 4));
}

TEST_F(PlantsTest, TheWallPlantOpensOnlyWithTheHeroInItsWindow) {
  // Facing left at x 20 with its mouth at 19.2: the window runs from x 2 to 18.2, lower than 10 above it.
  struct Case {
    Vec2 hero;
    bool open;
  };
  // The cases stand close on either side of the limits: 18.1 and 18.3 around 18.2, 1.9 just under
  // 2, and 13.8 and 14.2 around the plant's y of 4 plus 10.
  for (const Case c : {Case{{10, 1.1f}, true}, Case{{18.1f, 1.1f}, true}, Case{{18.3f, 1.1f}, false},
                       Case{{1.9f, 1.1f}, false}, Case{{10, 14.2f}, false}, Case{{10, 13.8f}, true}}) {
    SCOPED_TRACE(joinText("hero at ", c.hero.x, ", ", c.hero.y));
    // The hero starts at x -20, outside the window, so that only the move below can open the
    // plant.
    start(placed("Plant", "wall_plant", {20, 4}, R"("components": {"CayTrenTuong": {"firstDelay": 100}})"),
          -20);
    placeHero(c.hero);  // Looked at in the first frame, before he has fallen far.
    runFrames(1);
    EXPECT_EQ(!component<CayTrenTuong>("Plant").closing, c.open);
    takeErrors();
  }
}

TEST_F(PlantsTest, TheWallPlantThrowsAtTheSlowestSpeedThatReachesTheHero) {
  // The floor is flat at y 0: the path from the mouth lands where a thrown point falls to 0.
  for (const float heroX : {14.f, 8.f, 3.f}) {
    SCOPED_TRACE(joinText("hero at ", heroX));
    start(placed("Plant", "wall_plant", {20, 4}, R"("components": {"CayTrenTuong": {"firstDelay": 100}})"),
          heroX);
    CayTrenTuong& plant = component<CayTrenTuong>("Plant");
    // Throws by a direct call, which leaves the chosen speed in force to be checked.
    plant.Nem();
    const Vec2 from = plant.startPoint->position().xy(), ahead = plant.startPoint->right().xy();
    const auto landsAt = [&](float speed) {
      return plant.tp->predict(from, ahead * speed, worldGravity() / 3.5f).point.x;
    };
    // The plant throws to the left, so a smaller x is farther: to reach a hero at 8 the throw must
    // land at 8.01 or less. If xMax is larger than his x, landing there is enough.
    EXPECT_LE(landsAt(plant.force), std::max(heroX, plant.xMax) + 0.01f) << "reaches him";
    // One step of 0.5 slower must land to the right of him, which shows that no smaller step would
    // have done.
    EXPECT_GT(landsAt(plant.force - 0.5f), heroX) << "a slower throw falls short";
    // 0.5 is exact in binary, so the remainder can be compared with 0 without a tolerance.
    EXPECT_EQ(std::fmod(plant.force, 0.5f), 0);
    takeErrors();
  }
}

TEST_F(PlantsTest, AWallPlantWithItsMouthPastItsReachThrowsTheFirstBombStill) {
  // Reach is moved onto the plant's own x of 20, while the mouth is farther left at 19.2, so the
  // mouth is already past it.
  start(placed("Plant", "wall_plant", {20, 4}, R"("overrides": {"Reach": {"position": [0, 0]}})"), 10);
  CayTrenTuong& plant = component<CayTrenTuong>("Plant");
  plant.Nem();
  EXPECT_EQ(plant.force, 0);
}

TEST_F(PlantsTest, TheBulbArmsOnceAndPoisonsOnlyAHeroStillInReach) {
  for (const bool stays : {true, false}) {
    SCOPED_TRACE(stays ? "he stays" : "he walks away");
    start(placed("Bulb", "bulb", {10, 0.5f}, R"("components": {"CayNo": {"activeTrapTime": 1}})"), 0);
    CayNo& bulb = component<CayNo>("Bulb");
    // Read before the bulb arms, as the base for the factor of 5.
    const float pace = bulb.dotTween->timeScale;
    hero().object().setPosition({8.5f, 1.1f, 0});
    runFrames(2);
    ASSERT_TRUE(bulb.isActiveExplode);
    EXPECT_FLOAT_EQ(bulb.dotTween->timeScale, pace * 5);
    runFrames(5);
    // Arming again while he stays near would multiply once more, to 25 times the pace.
    EXPECT_FLOAT_EQ(bulb.dotTween->timeScale, pace * 5) << "armed once";
    if (!stays) hero().object().setPosition({0, 1.1f, 0});
    // 1.1 s outlasts the activeTrapTime of 1. The bulb is gone in both rounds, but only the hero
    // who stayed at 8.5, 1.5 from it, is poisoned.
    runSeconds(1.1);
    EXPECT_FALSE(findByName("Bulb"));
    EXPECT_EQ(spy().count("ZekriBiDinhDoc"), stays ? 1 : 0);
    takeErrors();
  }
}

}  // namespace
}  // namespace game
