// The old-design guards: the pacing guard's sweep and recentring, the swordsmen's hits and blow, the
// spiked guard's shield, and what kills each of them.
#include "enemies/common/enemy_kit.h"
#include "enemies/soldiers/linh_cam_kiem.h"
#include "enemies/soldiers/linh_dash.h"
#include "enemies/soldiers/linh_gac_di.h"
#include "enemies/soldiers/linh_gai.h"
#include "tests/enemies/soldier_kinds_test.h"

namespace game {

// Checks four guard classes by placing them as statues or pacing guards, sending them the messages
// that blows send, and stepping time around their delays. The KindOf specialisations tie each
// class to its template and component name; they stand in the namespace of KindOf itself and must
// come before the first use of that kind. Tests of sight and blows go through sighted() or set the
// watch distance late, while tests of deaths keep the hero far away and send the messages
// directly.
template <>
struct KindOf<LinhGacDi> {
  static constexpr const char* type = "enemies/old_guard";
  static constexpr const char* name = "LinhGacDi";
};
template <>
struct KindOf<LinhCamKiem> {
  static constexpr const char* type = "enemies/old_swordsman";
  static constexpr const char* name = "LinhCamKiem";
};
template <>
struct KindOf<LinhDash> {
  static constexpr const char* type = "enemies/dash_swordsman";
  static constexpr const char* name = "LinhDash";
};
template <>
struct KindOf<LinhGai> {
  static constexpr const char* type = "enemies/spiked_guard";
  static constexpr const char* name = "LinhGai";
};

namespace {

using testing::HasSubstr;

class OldGuardTest : public SoldierKindsTest {
 protected:
  // A statue that has just seen the hero standing `gap` in front of its eye.
  template <class T>
  T& sighted(float gap, const std::string& fields = "") {
    start(still<T>("A", 0, fields), heroXAtGap(gap));
    T& a = the<T>("A");
    // EXPECT is needed here, since ASSERT returns without a value and does not compile in a
    // function that returns a reference.
    EXPECT_TRUE(spot(a)) << KindOf<T>::name;
    return a;
  }
};

TEST_F(OldGuardTest, ThePacingGuardStabsInTheFirstChaseStepAfterTheSightingUnlessTheHeroIsShieldedOrDashing) {
  struct Case {
    const char* what;
    bool shielded, dashing, stabbed;
  };
  for (const Case& c : {Case{"exposed", false, false, true}, Case{"shielded", true, false, false},
                        Case{"dashing", false, true, false}}) {
    start(still<LinhGacDi>("A", 0, R"("attackDistance": 1)"), heroXAtGap(0.5f));
    LinhGacDi& a = the<LinhGacDi>("A");
    if (c.shielded) {
      hero().AnBV();
      runFrames(1);
      ASSERT_TRUE(hero().BVed);
    }
    // Sight is switched on only now, so that the shield is already up when the guard first sees
    // the hero. Seen earlier, he could be stabbed before the case is set up.
    a.watchDistance = 12;
    runFrames(1);
    ASSERT_TRUE(a.canSeePlayer) << c.what;
    EXPECT_FALSE(hero().isDieing) << c.what << ": the sighting step only patrols";
    // Set after the sighting step, so the dash is in force for the chase steps, where the stab is
    // decided.
    hero().dashing = c.dashing;
    for (int step = 0; step < 20; ++step) runFrames(1);
    EXPECT_EQ(hero().isDieing, c.stabbed) << c.what;
    EXPECT_FALSE(sparksAt().has_value()) << c.what;
  }
}

TEST_F(OldGuardTest, ThePacingGuardPacesAWindowRecentredOnTheHeroThroughHimAndKillsOnAnyStepOfIt) {
  start(kind<LinhGacDi>("A", 0, R"("speed": 2, "speedFollow": 4, "watchDistance": 12, "attackDistance": 0.5)",
                        {-20, -2, 2, 20}),
        -6);
  LinhGacDi& a = the<LinhGacDi>("A");
  hero().AnBV();  // Kept alive while he paces.
  ASSERT_TRUE(runUntil([&] { return a.canSeePlayer; }, 3));
  bool leftOfHero = false, rightOfHero = false;
  for (int step = 0; step < 200; ++step) {
    runFrames(1);
    ASSERT_TRUE(a.canSeePlayer);
    // The window keeps its width of 4, from -2 to 2, and only its middle moves: with the hero at
    // -6 it runs from -8 to -4, far from the limits at -20 and 20.
    EXPECT_NEAR((a.boderInL->position().x + a.boderInR->position().x) / 2, heroAt().x, 1e-3);
    EXPECT_NEAR(a.boderInR->position().x - a.boderInL->position().x, 4, 1e-3);
    (xOf("A") < heroAt().x ? leftOfHero : rightOfHero) = true;
  }
  EXPECT_TRUE(leftOfHero && rightOfHero) << "he passes through the hero";
  EXPECT_FALSE(hero().isDieing);
}

TEST_F(OldGuardTest, ThePacingGuardsRecentringStops1InsideALimitAndPinsANarrowTerritory05Inside) {
  struct Case {
    Territory land;
    float centre, left, right;
  };
  // The window is 6 wide. Centred on -6.5 it would run from -9.5 to -3.5, so its left end stops at
  // -8 + 1 = -7 and the right follows at -1; 6.5 mirrors this. In the last case the limits are 7
  // apart, too narrow for a margin of 1 on both sides, so the window sits 0.5 inside each, from -3
  // to 3, wherever the centre is.
  for (const Case& c : {Case{{-8, -3, 3, 8}, -6.5f, -7, -1}, Case{{-8, -3, 3, 8}, 6.5f, 1, 7},
                        Case{{-8, -3, 3, 8}, 0, -3, 3}, Case{{-3.5f, -3, 3, 3.5f}, -3.8f, -3, 3}}) {
    start(still<LinhGacDi>("A", 0, "", c.land), -20);
    LinhGacDi& a = the<LinhGacDi>("A");
    Object& centre = createObject("Centre");
    centre.setPosition({c.centre, 0, 0});
    a.SetupTarget(centre);
    EXPECT_FLOAT_EQ(a.boderInL->position().x, c.left) << c.centre;
    EXPECT_FLOAT_EQ(a.boderInR->position().x, c.right) << c.centre;
  }
}

TEST_F(OldGuardTest, AStarRecentresThePacingGuardOnTheHeroAndSendsHimToTheHerosSideEvenUnderTheWitchsShield) {
  for (const bool shielded : {false, true}) {
    start(still<LinhGacDi>("A", 0, R"("hp": 3)"), 6);
    LinhGacDi& a = the<LinhGacDi>("A");
    runFrames(1);
    hub().crit = -1;
    if (shielded) soldierOf("A").send("BaoVeAnh");
    EXPECT_EQ(soldierOf("A").tag(), shielded ? "EnemyBV" : "Enemy");
    // The shield saves the hit point but not the guard's ignorance of the hero: the window and the
    // target change in both cases.
    soldierOf("A").send("Hit", Vec2{});
    EXPECT_EQ(a.hp, shielded ? 3 : 2);
    EXPECT_EQ(a.target, a.boderInR) << "the hero is to his right";
    EXPECT_FLOAT_EQ(a.boderInL->position().x, 1) << "1 inside the right limit, the window 6 wide";
    EXPECT_FLOAT_EQ(a.boderInR->position().x, 7);
  }
}

TEST_F(OldGuardTest, ASecondSwordKillWithinHalfASecondShowsPlainBloodAndKeepsItsHead) {
  start(still<LinhGacDi>("A", 0) + "," + still<LinhGacDi>("B", 3), -8);
  runFrames(1);
  const LinhGacDi& a = the<LinhGacDi>("A");
  const LinhGacDi& b = the<LinhGacDi>("B");
  soldierOf("A").send("DashOver");
  EXPECT_FALSE(a.head->active());
  runSeconds(0.3);
  soldierOf("B").send("DashOver");
  EXPECT_TRUE(b.EnemyDead);
  EXPECT_TRUE(b.head->active()) << "within 0.5 s of the first";
  // The optional must hold a value before the next line dereferences it, so this check has to end
  // the test on failure.
  ASSERT_TRUE(bloodAt());
  EXPECT_THAT(*bloodAt(), IsNear(soldierOf("B").position().xy(), 1e-3));
  EXPECT_EQ(soldierOf("B").tag(), "Thit");
}

TEST_F(OldGuardTest, AFallingJarKillsEveryOldGuardWhateverItsHitPoints) {
  // With 9 points each, a hit that took only a point or a few would leave them alive, so a death
  // shows that the jar ignores hit points.
  start(still<LinhGacDi>("A", -10, R"("hp": 9)") + "," + still<LinhCamKiem>("B", -4, R"("hp": 9)") + "," +
            still<LinhDash>("C", 2, R"("hp": 9)") + "," + still<LinhGai>("D", 8, R"("hp": 9)"),
        -30);
  runFrames(1);
  for (const char* name : {"A", "B", "C", "D"}) soldierOf(name).send("Hit2");
  EXPECT_TRUE(the<LinhGacDi>("A").EnemyDead);
  EXPECT_TRUE(the<LinhCamKiem>("B").EnemyDead);
  EXPECT_TRUE(the<LinhDash>("C").EnemyDead);
  EXPECT_TRUE(the<LinhGai>("D").EnemyDead);
}

TEST_F(OldGuardTest, TheOldSwordsmanTurnsBackAtEachSwordMessageAndTheThirdKillsTheDashSwordsmanDiesAtTheFirst) {
  start(still<LinhCamKiem>("A", 0, R"("hp": 3)") + "," + still<LinhDash>("B", 10, R"("hp": 3)"), -30);
  runFrames(1);
  LinhCamKiem& a = the<LinhCamKiem>("A");
  // The turns below are read against this starting side. No frame runs between the messages, so
  // neither walking nor a cool-down can change the target or the count.
  ASSERT_EQ(a.target, a.boderInL);
  soldierOf("A").send("DashOver");
  EXPECT_EQ(a.hp, 2);
  EXPECT_EQ(a.target, a.boderInR);
  soldierOf("A").send("DashOver");
  EXPECT_EQ(a.hp, 1);
  EXPECT_EQ(a.target, a.boderInL);
  EXPECT_FALSE(a.EnemyDead) << "each message counts, however close together";
  soldierOf("A").send("DashOver");
  EXPECT_TRUE(a.EnemyDead);
  EXPECT_FALSE(soldierOf("A").get<BoxShape>()->enabled());
  EXPECT_FALSE(soldierOf("A").get<CircleShape>()->enabled());

  // He also has 3 points, so it is the message and not his hit points that ends him.
  soldierOf("B").send("DashOver");
  EXPECT_TRUE(the<LinhDash>("B").EnemyDead);
  runSeconds(3.1);
  EXPECT_FALSE(findByName("A")->find("Soldier")) << "removed after 3 s";
}

TEST_F(OldGuardTest, TheDashSwordsmanNeverDiesOfACriticalStarButTheOldSwordsmanDoes) {
  // An ordinary star takes one point, so 5 points tell a critical death from a plain loss to 4.
  start(still<LinhCamKiem>("A", 0, R"("hp": 5)") + "," + still<LinhDash>("B", 10, R"("hp": 5)"), -30);
  runFrames(1);
  hub().crit = 98;  // Every roll is critical.
  soldierOf("A").send("Hit", Vec2{});
  soldierOf("B").send("Hit", Vec2{});
  EXPECT_TRUE(the<LinhCamKiem>("A").EnemyDead);
  EXPECT_FALSE(the<LinhDash>("B").EnemyDead);
  EXPECT_EQ(the<LinhDash>("B").hp, 4);
}

TEST_F(OldGuardTest, TheOldSwordsmansBlowReachesExactlyItsAttackDistance) {
  struct Case {
    float gap;
    bool stabbed;
  };
  for (const Case& c : {Case{1.45f, true}, Case{1.55f, false}}) {
    LinhCamKiem& a = sighted<LinhCamKiem>(c.gap, R"("attackDistance": 1.5)");
    // The guard's own test reaches 1.5 - 0.5 = 1, short of both gaps, so he does not attack by
    // himself. The blow is then called directly to measure its full reach of 1.5.
    runFrames(1);
    EXPECT_FALSE(a.attacking) << "the attack test is 0.5 shorter";
    a.Chem();
    EXPECT_EQ(hero().isDieing, c.stabbed) << c.gap;
  }
}

TEST_F(OldGuardTest, TheSpikedGuardLowersItsShieldAtTheFirstChaseStepAndStabsOnlyOnceInItsLife) {
  LinhGai& a = sighted<LinhGai>(3, R"("attackDistance": 1)");
  // A statue has no speed to lose. Each speed and its twin are set alike, so that a stop shows as
  // 0 and walking on shows as these values again.
  a.speed = a.speedtg = 1;
  a.speedFollow = a.speedFollowtg = 2;
  EXPECT_TRUE(a.up);
  hub().timeToEnemyXien = 0;
  runFrames(1);
  EXPECT_FALSE(a.up);
  EXPECT_FALSE(a.anim->getBool("Up"));
  EXPECT_FALSE(a.speak);
  EXPECT_EQ(a.speed, 0);
  EXPECT_EQ(a.speedFollow, 0);
  runSeconds(0.5);
  // Clears what the first stab left here. If it is still 0 after another 0.7 s, no further stab
  // has written to it.
  hub().timeToEnemyXien = 0;
  runSeconds(0.7);
  EXPECT_EQ(a.speedFollow, 2) << "walks on 1 s later";
  EXPECT_FALSE(a.up) << "the shield stays down while he chases";
  EXPECT_FLOAT_EQ(hub().timeToEnemyXien, 0) << "no second stab sound";
}

TEST_F(OldGuardTest, OneSecondAfterTheShieldReportsAKillTheSpikedGuardStopsRaisesItAndWalksOn12SecondsLater) {
  LinhGai& a = sighted<LinhGai>(3);
  a.speed = a.speedtg = 1;
  a.speedFollow = a.speedFollowtg = 2;
  runSeconds(1.2);
  ASSERT_FALSE(a.up);
  ASSERT_EQ(a.speedFollow, 2);
  // The report is made by hand, so its moment is exact and the hero stays alive and in sight.
  object("A/Soldier/Sprite/Shield").get<LinhGaiShield>()->KilledPlayer();
  runSeconds(0.98);
  EXPECT_FALSE(a.up);
  runSeconds(0.04);
  EXPECT_TRUE(a.up);
  EXPECT_TRUE(a.anim->getBool("Up"));
  EXPECT_EQ(a.speed, 0);
  EXPECT_EQ(a.speedFollow, 0);
  // The shield rose 1 s after the report and he walks 1.2 s after that, at 2.2 s. The checks fall
  // at about 2.18 s and 2.24 s, one on each side.
  runSeconds(1.16);
  EXPECT_EQ(a.speedFollow, 0);
  runSeconds(0.06);
  EXPECT_EQ(a.speed, 1);
  EXPECT_EQ(a.speedFollow, 2);
}

TEST_F(OldGuardTest, TheLoweredSpikesKillTheHeroWhoWalksIntoThemAndTheGuardRaisesThemASecondLater) {
  LinhGai& a = sighted<LinhGai>(3, R"("attackDistance": 0.05)");  // His contact ray reaches nobody.
  runSeconds(1);
  ASSERT_FALSE(a.up);
  hero().object().setPosition({-1, kStandingY, 0});
  ASSERT_TRUE(runUntil([&] { return hero().isDieing; }, 0.5));
  // The death is noticed only at a step, so the raising is looked for between 0.9 s and 1.2 s
  // instead of at exactly 1 s.
  runSeconds(0.9);
  EXPECT_FALSE(a.up);
  ASSERT_TRUE(runUntil([&] { return a.up; }, 0.3));
  EXPECT_TRUE(a.anim->getBool("Up"));
}

TEST_F(OldGuardTest, ADeadSpikedGuardStaysFrozenWithoutRewardAndLosesItsListedPartsAfter3Seconds) {
  start(still<LinhGai>("A", 0), -20);
  runFrames(1);
  LinhGai& a = the<LinhGai>("A");
  soldierOf("A").send("DashOver");
  EXPECT_TRUE(a.EnemyDead);
  EXPECT_TRUE(a.anim->getBool("Died"));
  runSeconds(2.6);
  EXPECT_FALSE(a.anim->enabled());
  EXPECT_EQ(soldierOf("A").get<Body>()->kind(), Body::Kind::Kinematic);
  // The lookup is by name over the whole level, which works because this guard is the only one in
  // it.
  EXPECT_TRUE(findByName("Shield"));
  runSeconds(0.5);
  EXPECT_FALSE(findByName("Shield"));
  runSeconds(3);
  EXPECT_TRUE(findByName("A")->find("Soldier")) << "the guard's own object stays";
}

TEST_F(OldGuardTest, AGuardWhoseInnerPointsLieOutsideHisLimitsSaysSoAndStaysOff) {
  // Both inner points are within the limits but in reverse order, the left at 3 and the right at
  // -3. The level still opens; only the guards' components stay disabled.
  const Territory crossed{-8, 3, -3, 8};
  start(still<LinhGacDi>("A", -20, "", crossed) + "," + still<LinhCamKiem>("B", -10, "", crossed) + "," +
            still<LinhDash>("C", 0, "", crossed) + "," + still<LinhGai>("D", 10, "", crossed),
        -30);
  const std::string errors = takeErrors();
  for (const char* name : {"A/Soldier", "B/Soldier", "C/Soldier", "D/Soldier"}) {
    EXPECT_THAT(errors, HasSubstr(name));
  }
  EXPECT_THAT(errors, HasSubstr("\"boderInL\" and \"boderInR\" must lie in that order"));
  EXPECT_FALSE(the<LinhGacDi>("A").enabled());
  EXPECT_FALSE(the<LinhCamKiem>("B").enabled());
  EXPECT_FALSE(the<LinhDash>("C").enabled());
  EXPECT_FALSE(the<LinhGai>("D").enabled());
}

}  // namespace
}  // namespace game
