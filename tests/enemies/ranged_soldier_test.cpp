// The archer and the gunner: the aim, the ranged clock, the shot from the bow point or the gun, the
// gunner's reach and his death by the sword.
#include <algorithm>

#include "core/audio_enemy.h"
#include "enemies/common/enemy_kit.h"
#include "tests/enemies/soldier_kinds_test.h"

namespace game {
namespace {

// The checks that hold for both shooters are templates over the soldier's type, with
// KindOf<T>::name in the failure text to tell which of the two broke.
class RangedTest : public SoldierKindsTest {
 protected:
  // Arrows are counted by object name among the top-level objects. One already marked for
  // destruction is left out, since it can still be in the list.
  static int arrowsFlying() {
    return static_cast<int>(std::count_if(topObjects().begin(), topObjects().end(),
                                          [](const auto& o) { return o->name() == "Arrow" && !o->beingDestroyed(); }));
  }

  // Seen 1 farther than the attack test: he turns to the hero's side, stands and cries, but never
  // attacks; each aim step puts the end of his stand 3 s ahead.
  template <class T>
  void standsAndCriesWithoutShooting() {
    // The idle range is pinned at 9 s, so the 3 s found in timeMaster below can only come from the
    // aim step.
    start(still<T>("A", 0, R"("attackDistance": 4, "minTimeIdle": 9, "maxTimeIlde": 9)"), heroXAtGap(4.5f));
    T& a = the<T>("A");
    // Both border positions are noted before he sees the hero, so that the end of the test can
    // tell whether his window has moved at all.
    const float inL = a.boderInL->position().x, inR = a.boderInR->position().x;
    ASSERT_TRUE(spot(a));
    runFrames(1);
    EXPECT_EQ(a.target, a.boderInL) << KindOf<T>::name;
    EXPECT_FALSE(kit::facesRight(*a.MySpriteOBJ));
    EXPECT_FALSE(a.working);
    EXPECT_TRUE(a.anim->getBool("Idle"));
    EXPECT_NEAR(a.timeMaster, now() + 3, 1e-4);
    ASSERT_TRUE(a.audioS);
    EXPECT_EQ(a.audioS->timesPlayed, 1);
    const Sounds& ranged = AudioEnemy::Instance()->ClipAttackRanger;
    EXPECT_NE(std::find(ranged.begin(), ranged.end(), a.audioS->clip), ranged.end());
    EXPECT_FALSE(a.thankinh);
    // These 3 s stay inside the 5 s between two cries. A longer run would let a second cry in and
    // break the count of one.
    runSeconds(3);
    EXPECT_FALSE(a.attacking) << KindOf<T>::name;
    EXPECT_EQ(a.audioS->timesPlayed, 1) << "at most every 5 s";
    EXPECT_EQ(arrowsFlying(), 0);

    // Neither a shield bounce nor a star moves him or his window.
    soldierOf("A").send("BatRa");
    EXPECT_FALSE(a.vanging);
    soldierOf("A").send("Hit", Vec2{});
    // The hero is taken out of sight, so the borders are compared after the soldier has lost him
    // as well as after the two messages.
    placeHero({30, kStandingY});
    runSeconds(1);
    EXPECT_FALSE(a.canSeePlayer);
    EXPECT_EQ(a.boderInL->position().x, inL);
    EXPECT_EQ(a.boderInR->position().x, inR);
  }
};

TEST_F(RangedTest, SeenBeyondTheAttackTestTheArcherTurnsStandsAndCriesButDoesNotShoot) {
  standsAndCriesWithoutShooting<LinhGacCungTen>();
}

TEST_F(RangedTest, SeenBeyondTheAttackTestTheGunnerTurnsStandsAndCriesButDoesNotShoot) {
  standsAndCriesWithoutShooting<LinhGacSung>();
}

TEST_F(RangedTest, ADeadOrDazzledShooterWhoseAnimationStillFiresLoosesNothing) {
  enum class State { Alive, Dazzled, Dead };
  // Alive is the control: it proves that Ban does shoot in this setting, so the zeroes of the
  // other two states mean something. Each state starts its own scene, hence the references are
  // fetched anew inside the loop.
  for (const State state : {State::Alive, State::Dazzled, State::Dead}) {
    start(still<LinhGacCungTen>("A", 0, R"("hp": 1)") + "," + still<LinhGacSung>("G", 0, R"("hp": 1)"), -5);
    LinhGacCungTen& a = the<LinhGacCungTen>("A");
    LinhGacSung& g = the<LinhGacSung>("G");
    runFrames(1);
    hero().BVed = true;  // Shots only spark.
    for (Object* o : {&soldierOf("A"), &soldierOf("G")}) {
      if (state == State::Dazzled) o->send("MatHut", Vec2{o->position().x - 2, 1});
      if (state == State::Dead) o->send("Hit", Vec2{});
    }
    // The counts are noted after the messages and right before the shots, so only what Ban itself
    // adds is compared.
    const int loosed = board().AudioSBanTen->timesPlayed, fired = g.audios->timesPlayed;
    // Ban is called directly, in place of the animation that still fires it.
    a.Ban();
    g.Ban();
    const bool shoots = state == State::Alive;
    EXPECT_EQ(arrowsFlying(), shoots ? 1 : 0);
    // The two shots are told apart by their sources: the archer's is heard on the board's
    // AudioSBanTen, the gunner's on his own audios.
    EXPECT_EQ(board().AudioSBanTen->timesPlayed, loosed + (shoots ? 1 : 0));
    EXPECT_EQ(a.anim->getBool("Attacking"), shoots);
    EXPECT_EQ(g.audios->timesPlayed, fired + (shoots ? 1 : 0));
    EXPECT_EQ(board().BulletSmoke->isPlaying(), shoots);
    EXPECT_EQ(sparksAt().has_value(), shoots);
  }
}

TEST_F(RangedTest, TheArcherLoosesFromTheBowPointOfHisFacingTurnedAsThatPoint) {
  start(still<LinhGacCungTen>("A", 0), -5);
  LinhGacCungTen& a = the<LinhGacCungTen>("A");
  runFrames(1);
  for (const bool right : {false, true}) {
    kit::turn(*a.MySpriteOBJ, a.MySpriteOriginalScale, a.dir, right);
    const Object& point = right ? *a.GunHeadR : *a.GunHeadL;
    ASSERT_NE(a.GunHeadL->position().x, a.GunHeadR->position().x + 0.01f);
    a.Ban();
    // The search runs from the back to find the arrow just loosed, because the one from the first
    // facing may still be in the list.
    const auto arrow = std::find_if(topObjects().rbegin(), topObjects().rend(),
                                    [](const auto& o) { return o->name() == "Arrow"; });
    ASSERT_NE(arrow, topObjects().rend());
    EXPECT_THAT((*arrow)->position(), IsNear(point.position(), 1e-4)) << right;
    // The expected turn is the point's local rotation, not its rotation in the world.
    EXPECT_EQ((*arrow)->rotation(), point.localRotation()) << right;
  }
  // If both points had the same local rotation, the check in the loop could not tell which of them
  // the arrow was turned by.
  EXPECT_NE(a.GunHeadL->localRotation(), a.GunHeadR->localRotation());
}

TEST_F(RangedTest, TheGunnerShootsExactlyAsFarAsHisReachAndSparesADashingHeroAndSparksOnAShieldedOne) {
  // A case that dies must also show blood, and sparks are expected only from the shield, so a
  // plain miss and a dash leave neither.
  struct Case {
    const char* what;
    float gap;
    bool dashing, shielded, dies, sparks;
  };
  constexpr float kReach = 5;
  // With a reach of 5 the gaps are 4.4, 4.9 and 5.1, and the last two bracket the edge by 0.1 on
  // each side. The dashing and shielded cases reuse 4.4, where the first case shows that the shot
  // kills, so only the dash or the shield can have saved the hero.
  for (const Case& c : {Case{"within the attack test", kReach - 0.6f, false, false, true, false},
                        Case{"stepped back less than 0.5", kReach - 0.1f, false, false, true, false},
                        Case{"beyond the reach", kReach + 0.1f, false, false, false, false},
                        Case{"dashing", kReach - 0.6f, true, false, false, false},
                        Case{"shielded", kReach - 0.6f, false, true, false, true}}) {
    start(still<LinhGacSung>("G", 0, joinText(R"("attackDistance": )", kReach)), heroXAtGap(c.gap));
    LinhGacSung& g = the<LinhGacSung>("G");
    runFrames(1);
    // Both flags are set after the step and right before the shot, so no step can change them in
    // between.
    hero().dashing = c.dashing;
    hero().BVed = c.shielded;
    g.Ban();
    EXPECT_EQ(hero().isDieing, c.dies) << c.what;
    EXPECT_EQ(sparksAt().has_value(), c.sparks) << c.what;
    EXPECT_EQ(bloodAt().has_value(), c.dies) << c.what;
  }
}

TEST_F(RangedTest, TheArchersPatrolRestsExactlyOneSecondWhateverHisIdleRange) {
  // The idle range is pinned at 4 s, so a rest of 1 s cannot have been drawn from it.
  start(kind<LinhGacCungTen>("A", 0, R"("speed": 1, "minTimeWork": 1, "maxTimeWork": 1, "minTimeIdle": 4, "maxTimeIlde": 4)"),
        -40);
  placeHero({-30, kStandingY});  // Awake, but out of his territory.
  LinhGacCungTen& a = the<LinhGacCungTen>("A");
  ASSERT_TRUE(runUntil([&] { return a.working; }, 1));
  ASSERT_TRUE(runUntil([&] { return !a.working; }, 1.1));
  EXPECT_NEAR(a.timeMaster - now(), 1, 1e-4);
  const float standing = xOf("A");
  // The rest is bracketed: he still stands at 0.95 s and must walk again by about 1.05 s.
  runSeconds(0.95);
  EXPECT_FALSE(a.working);
  EXPECT_EQ(xOf("A"), standing);
  ASSERT_TRUE(runUntil([&] { return a.working; }, 0.1));
}

TEST_F(RangedTest, TheSwordKillsAGunnerAtOnceAndASecondBeheadingWithinHalfASecondKeepsItsHead) {
  // With 9 hit points each, a death from one blow shows that the sword does not count them down.
  start(still<LinhGacSung>("G", 0, R"("hp": 9)") + "," + still<LinhGacSung>("H", 2, R"("hp": 9)"), -5);
  LinhGacSung& g = the<LinhGacSung>("G");
  LinhGacSung& h = the<LinhGacSung>("H");
  runFrames(1);
  const int dashes = hero().dashOk;
  soldierOf("G").send("DashOver");
  EXPECT_TRUE(g.EnemyDead);
  EXPECT_TRUE(g.chetdash);
  EXPECT_FALSE(g.head->active()) << "beheaded";
  EXPECT_EQ(hero().dashOk, dashes + 1);
  // At 0.2 s the second kill falls inside the half second after the first beheading, which is why
  // H keeps his head.
  runSeconds(0.2);
  soldierOf("H").send("DashOver");
  EXPECT_TRUE(h.EnemyDead);
  EXPECT_TRUE(h.head->active()) << "a second spray so soon is plain blood";
  EXPECT_THAT(*bloodAt(), IsNear(soldierOf("H").position().xy(), 1e-3));
  // dashOk goes up by one for G and one for H. This third blow falls on G's corpse and must leave
  // it at two.
  soldierOf("G").send("DashOver");
  EXPECT_EQ(hero().dashOk, dashes + 2) << "a corpse is not killed again";
}

}  // namespace
}  // namespace game
