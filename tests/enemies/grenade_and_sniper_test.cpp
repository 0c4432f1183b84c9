// The grenade's fuse, its single blast and its knock-down ring; the sniper's line, shot, cool-down and death.
#include "enemies/skeletons/luu_dan.h"
#include "enemies/skeletons/sniper.h"
#include "tests/enemies/skeleton_test.h"

namespace game {
namespace {

class GrenadeTest : public SoldierTest {
 protected:
  // A grenade made now, hanging in the air at that point and touching nothing.
  static LuuDan& hang(Vec2 at) {
    Object& g = copyObject(*loadTemplate("enemies/grenade"), Vec3(at));
    g.get<Body>()->setGravityScale(0);
    return *g.get<LuuDan>();
  }
  static std::string spy(Vec2 at) {
    return joinText(R"({"name": "Spy", "position": [)", at.x, ", ", at.y,
                    R"(], "components": {"BoxShape": {"trigger": true}, "MessageSpy": {}}})");
  }
  int blasts() { return component<MessageSpy>("Spy").exp; }
};

TEST_F(GrenadeTest, AGrenadeThatTouchesNothingGoesOffFiveSecondsAfterItStarts) {
  start(spy({1, 5}), -20);
  Ref<Object> g = hang({0, 5}).object();
  const float made = now();
  ASSERT_TRUE(runUntil([&] { return !g; }, 6));
  EXPECT_NEAR(now() - made, 5, 0.05);
  EXPECT_EQ(blasts(), 1);
}

// Landing in a corner touches the floor and the wall in one step; a second blast in the same frame, and
// the fuse that was still due, find it spent.
TEST_F(GrenadeTest, TwoContactsOrABlastAndTheFuseBlowItUpOnce) {
  start(block("Wall", {3, 0, 1, 4}) + "," + spy({2, 2}), -20);
  Object& g = copyObject(*loadTemplate("enemies/grenade"), {2.7f, 0.4f, 0});
  g.get<Body>()->setVelocity({20, -20});
  runFrames(3);
  EXPECT_EQ(blasts(), 1);

  LuuDan& hanging = hang({2, 3});
  hanging.Explor();
  hanging.Explor();
  runSeconds(6);
  EXPECT_EQ(blasts(), 2);
}

// Radius 4 and the hub's 6: a hero in the blast dies unless shielded, when he is knocked down instead;
// between 4 and 6 he is knocked down; from 6 on nothing happens.
TEST_F(GrenadeTest, TheKnockDownRingLiesBetweenTheBlastAndTheHubsContactRadius) {
  struct Case {
    float d;
    bool shielded, dies, knocked;
  };
  for (const Case c : {Case{3, false, true, false}, Case{3, true, false, true}, Case{5, false, false, true},
                       Case{5, true, false, true}, Case{5.9f, false, false, true}, Case{6, false, false, false},
                       Case{7, true, false, false}}) {
    start("", 0);
    ASSERT_FLOAT_EQ(hub().explorRadiusContact, 6);
    if (c.shielded) hero().tgbv = now() + 100;
    hero().BVed = c.shielded;
    hang(heroAt() + Vec2{c.d, 0}).Explor();
    const std::string what = joinText("d ", c.d, c.shielded ? " shielded" : "");
    EXPECT_EQ(hero().isDieing, c.dies) << what;
    EXPECT_EQ(hero().ngaNgua, c.knocked) << what;
  }
}

class SniperTest : public SkeletonTest {
 protected:
  // A sniper at x facing left along the floor, his line `maxDistance` long.
  static std::string sniper(float x, float maxDistance, float cooldown = 2) {
    return joinText(R"({"name": "S", "template": "enemies/sniper", "position": [)", x,
                    R"(, 0.6], "components": {"Sniper": {"maxDistance": )", maxDistance, R"(, "cooldown": )", cooldown,
                    R"(}}, "overrides": {"Sprite": {"scale": [-1, 1]}}})");
  }
  Sniper& s() { return component<Sniper>("S"); }
};

// The end point gives only the direction: the ray is maxDistance long.
TEST_F(SniperTest, HeWatchesHisLineForMaxDistanceWhereverTheEndPointIs) {
  for (const auto& [maxDistance, seen] : {std::pair{12.f, true}, std::pair{8.f, false}}) {
    start(sniper(10, maxDistance), 0);
    runFrames(2);
    EXPECT_EQ(!s().waiting, seen) << maxDistance;
  }
}

// The hero's stars fly straight from his muzzle. One thrown standing on the floor, from near or from
// beyond his line, or just after a jump, meets the sniper as it meets a skeleton; one thrown from a ledge
// over their heads passes over both.
TEST_F(SniperTest, TheHerosStarsStrikeHimOnTheFloorAsTheyStrikeASkeleton) {
  struct Case {
    const char* what;
    bool sniper;
    float distance, ledge;
    int jumpFrames;  // Below zero: he throws standing.
    bool struck;
  };
  for (const Case c : {Case{"standing, near", true, 10, 0, -1, true}, Case{"standing, far", true, 20, 0, -1, true},
                       Case{"jumping", true, 15, 0, 1, true}, Case{"from a ledge", true, 15, 1, -1, false},
                       Case{"a skeleton, standing", false, 15, 0, -1, true},
                       Case{"a skeleton, from a ledge", false, 15, 1, -1, false}}) {
    SCOPED_TRACE(c.what);
    // His line is short, so that he never shoots.
    const std::string enemy = c.sniper ? sniper(c.distance, 3) : standing("K", Kind::Swordsman, c.distance);
    playLevel(enemy + (c.ledge > 0 ? "," + block("Ledge", {-2, 0, 4, c.ledge}, "PL") : ""));
    standHero({0, c.ledge});
    hero().fidaoRate = 0;
    const int hp = c.sniper ? 0 : swordsman("K").hp;
    if (c.jumpFrames >= 0) {
      jump();
      runFrames(c.jumpFrames);
    }
    const float thrownAt = hero().FiPos->position().y;
    hero().Button_Attack_Press();
    ASSERT_FALSE(hero().canFi) << "he threw";
    runSeconds(3);
    const bool struck = c.sniper ? !s().alive : swordsman("K").hp < hp;
    EXPECT_EQ(struck, c.struck) << "thrown at " << thrownAt;
  }
}

TEST_F(SniperTest, HisShotKillsTheHeroStillOnTheLineAndMissesOneWhoLeftButCoolsDownEither) {
  for (const bool left : {false, true}) {
    start(sniper(10, 14, 2), 0);
    ASSERT_TRUE(runUntil([&] { return !s().waiting; }, 1));
    if (left) placeHero({-20, kStandingY});
    ASSERT_TRUE(runUntil([&] { return s().audioS->clip == s().fireA; }, 2)) << left << ": never fired";
    EXPECT_EQ(hero().isDieing, !left) << left;
    if (!left) continue;
    runSeconds(1.8);
    EXPECT_FALSE(s().waiting);
    runSeconds(0.4);
    EXPECT_TRUE(s().waiting) << "the cool-down follows a miss";
  }
}

TEST_F(SniperTest, KilledDuringHisFiringAnimationHeNeitherFiresNorCoolsDownAndDiesOnce) {
  start(sniper(10, 14, 0.5f), 0);
  ASSERT_TRUE(runUntil([&] { return !s().waiting; }, 1));
  const int played = s().audioS->timesPlayed;
  object("S").send("Hit", Vec2{});
  object("S").send("Exp", Vec3{});
  runSeconds(3);
  EXPECT_FALSE(hero().isDieing);
  EXPECT_FALSE(s().waiting);
  EXPECT_FALSE(s().alive);
  EXPECT_EQ(s().audioS->timesPlayed, played + 1) << "the death sound, once";
  EXPECT_TRUE(s().maufun->active());
  EXPECT_TRUE(object("S").get<Shape>()->enabled()) << "his body stays";
}

TEST_F(SniperTest, ADashThroughHisSecondColliderKillsHimWithBlood) {
  start(sniper(10, 3), 0);
  object("S/Mid").send("DashOver");
  EXPECT_FALSE(s().alive);
  EXPECT_TRUE(bloodAt().has_value());
}

}  // namespace
}  // namespace game
