// The soldier asleep and awake, patrolling, seeing, chasing, losing the hero and striking him.
#include "core/audio_enemy.h"
#include "enemies/common/enemy_kit.h"
#include "tests/enemies/soldier_test.h"

namespace game {
namespace {

using testing::HasSubstr;

// The soldier turns toward his left inner point in his first step, so statues face left.
constexpr float kEyeAhead = 0.3f;  // Where his rays start, ahead of his position.
// Half the width of the hero's box, needed because gaps run to its near edge and not to his
// centre. For a gap of 0.9 the hero stands at -0.3 - 0.9 - 0.4 = -1.6; his box then ends at -1.2,
// which is 0.9 from the eye at -0.3.
constexpr float kHeroHalfWidth = 0.4f;

// Puts the hero on the floor so that his box begins `gap` in front of the eye of a soldier at x 0.
float heroXAtGap(float gap) { return -kEyeAhead - gap - kHeroHalfWidth; }

TEST_F(SoldierTest, FartherThan35HeSleepsWithHisTimersRunningAndWakesWhenTheHeroComesBack) {
  start(statue("A", 10), 0);
  LinhCam2Kiem& a = linh("A");
  Body& body = *soldierOf("A").get<Body>();
  // Started before he falls asleep, so that the stun has to run out during the sleep.
  a.HitStun(0.5f);

  placeHero({10 - 35.01f, kStandingY});
  // The margin is a hundredth of a unit, so the test first makes sure that the hero stands exactly
  // where he was put.
  ASSERT_EQ(heroAt().x, 10 - 35.01f);
  runFrames(1);
  EXPECT_FALSE(a.active);
  EXPECT_EQ(body.kind(), Body::Kind::Kinematic);
  EXPECT_FALSE(a.anim->enabled());
  EXPECT_FALSE(a.MySpriteOBJ->active());
  EXPECT_TRUE(a.stunning);
  // Slightly longer than the stun of 0.5 seconds, with the hero still out of range.
  runSeconds(0.55);
  EXPECT_FALSE(a.stunning) << "the stun ends on time while he sleeps";
  EXPECT_FALSE(a.anim->getBool("Stunning"));

  // Exactly 35 already counts as near: he sleeps only when the distance is greater.
  placeHero({10 - 35.f, kStandingY});
  ASSERT_EQ(heroAt().x, 10 - 35.f);
  runFrames(1);
  EXPECT_TRUE(a.active);
  EXPECT_EQ(body.kind(), Body::Kind::Dynamic);
  EXPECT_TRUE(a.anim->enabled());
  EXPECT_TRUE(a.MySpriteOBJ->active());
}

TEST_F(SoldierTest, TheStepThatSeesTheHeroStillPatrolsAndTheChaseBeginsInTheNext) {
  // Walk phases of 100 seconds keep him from pausing during the test, and a sight of 0 keeps him
  // from noticing the hero until the test raises it.
  start(soldier("A", 0, R"("speed": 1, "speedFollow": 5, "minTimeWork": 100, "maxTimeWork": 100,
                           "watchDistance": 0)"),
        -5);
  LinhCam2Kiem& a = linh("A");
  a.watchDistance = 8;
  float before = xOf("A");
  for (int step = 0; step < 50 && !a.canSeePlayer; ++step) {
    // Renewed before each step, so that after the loop it holds the position just before the step
    // that saw the hero. The first check then measures that step at the patrol speed of 1, and the
    // next step is measured at the chase speed of 5.
    before = xOf("A");
    runFrames(1);
  }
  ASSERT_TRUE(a.canSeePlayer);
  EXPECT_TRUE(a.anim->getBool("Follow"));
  EXPECT_NEAR(before - xOf("A"), 1 * kStepTime, 1e-4);
  before = xOf("A");
  runFrames(1);
  EXPECT_NEAR(before - xOf("A"), 5 * kStepTime, 1e-4);
  EXPECT_EQ(a.target, a.player);
}

TEST_F(SoldierTest, AHeroWhoLeavesTheTerritoryIsNoLongerChased) {
  struct Case {
    const char* where;
    std::string objects;
    Vec2 ground;
  };
  // The left limit is at -8, so -8.5 is just outside. The block spans y 30 to 31, and a hero on
  // top of it is inside the territory sideways but too high.
  const Case cases[] = {
      {"beyond the left limit", "", {-8.5f, 0}},
      {"more than 30 above", "," + block("High", {-3, 30, 4, 1}), {-1, 31}},
  };
  for (const Case& c : cases) {
    start(soldier("A", 0, R"("speed": 1, "speedFollow": 5, "minTimeWork": 100, "maxTimeWork": 100,
                             "watchDistance": 0, "attackDistance": 0.5)") +
              c.objects,
          c.ground.x);
    // start puts the hero at floor height, so the second case needs this to get him onto the
    // block.
    standHero(c.ground);
    LinhCam2Kiem& a = linh("A");
    // The chase is set by hand, as the soldier could not have spotted the hero with a sight of 0.
    // One step must then undo both the flag and the animation.
    a.canSeePlayer = true;
    a.anim->setBool("Follow", true);
    const float before = xOf("A");
    runFrames(1);
    EXPECT_FALSE(a.canSeePlayer) << c.where;
    EXPECT_FALSE(a.anim->getBool("Follow")) << c.where;
    // A step at speed 1 and not 5 tells patrol from chase; the absolute value allows for either
    // direction.
    EXPECT_NEAR(std::abs(xOf("A") - before), 1 * kStepTime, 1e-4) << c.where << ": he patrols";
  }
}

TEST_F(SoldierTest, TheDisguiseFoolsHimUnlessHeSeesThroughIt) {
  for (const bool matThan : {false, true}) {
    start(statue("A", 0, matThan ? R"("matThan": true)" : ""), -4);
    LinhCam2Kiem& a = linh("A");
    ASSERT_TRUE(runUntil([&] { return a.canSeePlayer; }, 1));
    ASSERT_TRUE(a.matCheo);
    // The disguise is put on only after he has seen the hero, so it is the loss of a hero already
    // in sight that is tested.
    hero().isTransing = true;
    hero().tgtrans = now() + 100;  // A form that lasts.
    runFrames(1);
    // A soldier with matThan keeps the hero in sight and shows no matCheo; the other loses him and
    // shows it until the disguise ends.
    EXPECT_EQ(a.canSeePlayer, matThan);
    EXPECT_EQ(a.matcheohien, !matThan);
    EXPECT_EQ(a.matCheo->active(), !matThan);
    hero().isTransing = false;
    runFrames(1);
    EXPECT_FALSE(a.matCheo->active());
  }
}

TEST_F(SoldierTest, AWallOnTheLineOfSightLosesTheHeroAndRecentresTheWindowOnTheSoldier) {
  // The wall fills x -3 to -2.5, between the hero at -5 and the soldier at 0. The inner window
  // from -6 to 0 is 6 wide, so centred on the soldier it runs from -3 to 3.
  start(statue("A", 0, "", {.outL = -8, .inL = -6, .inR = 0, .outR = 8}) + "," + block("Wall", {-3, 0, 0.5f, 3}),
        -5);
  LinhCam2Kiem& a = linh("A");
  a.canSeePlayer = true;
  runFrames(1);
  EXPECT_FALSE(a.canSeePlayer);
  EXPECT_EQ(a.boderInL->position(), Vec3(-3, 0, 0));
  EXPECT_EQ(a.boderInR->position(), Vec3(3, 0, 0));
  runSeconds(0.5);
  EXPECT_FALSE(a.canSeePlayer) << "his sight ray is blocked too";
}

TEST_F(SoldierTest, TheAttackRayStartsAnAttackAndTheLongerBlowRayStillReachesAHeroWhoSteppedBack) {
  struct Case {
    const char* what;
    float gap;  // From the soldier's eye to the hero's box.
    bool attacks;
  };
  // The attack ray is about 1 long from the eye: 0.9 is inside it and 1.1 is not.
  for (const Case& c : {Case{"within the attack ray", 0.9f, true}, Case{"beyond it", 1.1f, false}}) {
    start(statue("A", 0, R"("watchDistance": 0)"), heroXAtGap(c.gap));
    LinhCam2Kiem& a = linh("A");
    // The first step turns him left, toward the hero; before that his rays would point the wrong
    // way.
    runFrames(2);
    a.canSeePlayer = true;
    runFrames(1);
    EXPECT_EQ(a.attacking, c.attacks) << c.what;
    if (c.attacks) {
      // Moves the hero out of reach, so that no second attack can start and hide the end of the
      // first.
      placeHero({heroXAtGap(3), kStandingY});
      runSeconds(a.attackingTime - 0.2);
      EXPECT_TRUE(a.attacking);
      runSeconds(0.2);
      EXPECT_FALSE(a.attacking) << "the cool-down ends the attack";
    }
  }

  struct Blow {
    const char* what;
    float gap;
    bool shielded, dashing;
    bool blood, sparks;
  };
  // The blow reaches 1.5 beyond the attack ray, about 2.5 from the eye, hence 2.4 hits and 2.6
  // misses. The last two heroes are well within reach: the shield turns blood into sparks, and the
  // dash leaves neither.
  for (const Blow& c : {Blow{"stepped back within 1.5", 2.4f, false, false, true, false},
                        Blow{"out of reach", 2.6f, false, false, false, false},
                        Blow{"shielded", 1, true, false, false, true},
                        Blow{"dashing", 1, false, true, false, false}}) {
    start(statue("A", 0, R"("watchDistance": 0)"), heroXAtGap(c.gap));
    runFrames(2);
    // Set right before the direct call to Chem, with no frame between that could change them.
    hero().BVed = c.shielded;
    hero().dashing = c.dashing;
    linh("A").Chem();
    EXPECT_EQ(bloodAt().has_value(), c.blood) << c.what;
    EXPECT_EQ(sparksAt().has_value(), c.sparks) << c.what;
    if (c.blood) {
      // The ray comes from the right, so it meets the hero at the right edge of his box.
      EXPECT_NEAR(bloodAt()->x, heroAt().x + kHeroHalfWidth, 0.01) << "at the hit point";
    }
  }
}

TEST_F(SoldierTest, AChasingSoldierCriesOnceEveryFiveSeconds) {
  start(statue("A", 0, R"("watchDistance": 0)"), heroXAtGap(3));
  LinhCam2Kiem& a = linh("A");
  a.watchDistance = 8;
  ASSERT_TRUE(runUntil([&] { return a.canSeePlayer; }, 1));
  runFrames(1);
  ASSERT_TRUE(a.audioS);
  const int first = a.audioS->timesPlayed;
  EXPECT_EQ(first, 1);
  // The checks fall at about 4.9, 5.1 and 10.1 seconds after the first cry, so they pass one and
  // then two ends of the five seconds.
  runSeconds(4.9);
  EXPECT_EQ(a.audioS->timesPlayed, first);
  runSeconds(0.2);
  EXPECT_EQ(a.audioS->timesPlayed, first + 1);
  runSeconds(5);
  EXPECT_EQ(a.audioS->timesPlayed, first + 2);
  EXPECT_TRUE(a.canSeePlayer);
}

TEST_F(SoldierTest, WalkAndStandPhasesAlternateOnTheClock) {
  start(soldier("A", 0, R"("speed": 1, "minTimeWork": 1, "maxTimeWork": 1, "minTimeIdle": 0.5, "maxTimeIlde": 0.5)"),
        -40);
  // At 30 away he is nearer than the sleeping distance of 35, yet far beyond the left limit of -8,
  // so nothing but the clock changes his phases.
  placeHero({-30, kStandingY});  // Awake, but out of his territory.
  LinhCam2Kiem& a = linh("A");
  ASSERT_TRUE(runUntil([&] { return a.working; }, 1));
  ASSERT_TRUE(runUntil([&] { return !a.working; }, 1.1));
  EXPECT_TRUE(a.anim->getBool("Idle"));
  const float standing = xOf("A");
  // The standing phase lasts 0.5 seconds: he must not have moved at 0.4, and must walk again by
  // 0.6.
  runSeconds(0.4);
  EXPECT_EQ(xOf("A"), standing);
  ASSERT_TRUE(runUntil([&] { return a.working; }, 0.2));
  EXPECT_FALSE(a.anim->getBool("Idle"));
  runSeconds(0.3);
  EXPECT_NE(xOf("A"), standing);
}

TEST_F(SoldierTest, MissingPartsAreReportedAndASoldierWithoutAHubStaysOff) {
  EXPECT_FALSE(tryOpenObjects(soldier("A", 0, R"("startPoint": null)")));
  EXPECT_THAT(takeErrors(), HasSubstr("startPoint"));

  openObjects(block("Floor", {-20, -1, 40, 1}) + "," + soldier("A", 0));
  runFrames(2);
  EXPECT_THAT(takeErrors(), HasSubstr("the soldier stays off"));
  EXPECT_FALSE(linh("A").enabled());

  // The inner markers are swapped, left at 3 and right at -3, which he reports before switching
  // himself off.
  openLevel(soldier("B", 0, "", {.outL = -8, .inL = 3, .inR = -3, .outR = 8}));
  runFrames(2);
  EXPECT_THAT(takeErrors(), HasSubstr("\"boderInL\" and \"boderInR\""));
  EXPECT_FALSE(linh("B").enabled());
}

}  // namespace
}  // namespace game
