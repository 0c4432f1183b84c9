// The first boss: dormancy, the styles, the hits with the boss amounts, the window, the shield and the finish.
#include "bosses/boss_kit.h"
#include "tests/bosses/boss_test.h"

namespace game {
namespace {

// A boss that stands still and never sees the hero, so that distances stay as placed.
constexpr const char* kStill = R"("speed": 0, "speedFollow": 0, "watchDistance": 0)";

class Boss1Test : public BossTest {};

// Asleep, the boss ignores a star but loses 5 to a blade, from 40 to 35, and his bar stays hidden.
// Killed in that state he still brings on the boss finish.
TEST_F(Boss1Test, ADormantBossTakesNoStarsButBladesAndBlastsAndItsDeathStillEndsTheLevel) {
  start(arena("boss1", 0, kStill), -20);
  runSeconds(0.5);
  Boss1& boss = boss1();
  EXPECT_EQ(boss.object().tag(), "Metal");
  EXPECT_FALSE(object("A/Bar").active());

  boss.object().send("Hit");
  EXPECT_EQ(boss.hp, 40);
  boss.object().send("DashOver");
  EXPECT_EQ(boss.hp, 35);
  boss.hp = 5;
  // Lets the gap between blade hits pass; a second "DashOver" too soon after the first would take
  // nothing.
  runSeconds(0.5);
  boss.object().send("DashOver");
  EXPECT_TRUE(boss.EnemyDead);
  EXPECT_EQ(boss.object().tag(), "Thit");
  // The finish comes some time after the death, so it must not have begun yet; 2.2 s later it must
  // have.
  EXPECT_FALSE(hub().finishing);
  runSeconds(2.2);
  EXPECT_TRUE(hub().finishing) << "the boss finish ran";

  boss.ActiveBossNow();
  runFrames(2);
  EXPECT_TRUE(object("A/Bar").active()) << "the first woken step shows the bar, dead or not";
}

TEST_F(Boss1Test, TheStyleGoesByDistanceAndTheFarStylesCoolDown) {
  struct Case {
    float d, clock, cooldown;
    int style;
  };
  // At 8 units the clock decides: 10 against a cool-down of 0 gives style 1, but against 12 it
  // gives 0. From 2 units inwards the spin, 2, comes even with a cool-down of 99, while 2.1 and 6
  // units give 0.
  for (const Case& c : {Case{8, 10, 0, 1}, {8, 10, 12, 0}, {6.5f, 5, 5, 0}, {6, 10, 0, 0}, {2.1f, 10, 0, 0},
                        {2, 10, 0, 2}, {0, 10, 99, 2}})
    EXPECT_EQ(Boss1::styleFor(c.d, c.clock, c.cooldown), c.style) << c.d << " units at " << c.clock;
}

TEST_F(Boss1Test, AWokenBossSpinsAtOnceWithinTwoUnits) {
  // Has its own settings instead of kStill, whose watchDistance of 0 would keep the boss from
  // seeing the hero 1.5 units away.
  start(arena("boss1", 0, R"("speed": 0, "speedFollow": 0, "watchDistance": 20)"), -1.5f);
  boss1().ActiveBossNow();
  const bool attacked = runUntil([&] { return boss1().attacking; }, 2);
  EXPECT_TRUE(attacked);
  EXPECT_EQ(boss1().attackStyle, 2);
  EXPECT_EQ(boss1().kickFame, 0) << "the spin does not arm the kick";
}

TEST_F(Boss1Test, DashOverTwiceWithinTheGapTakesFiveOnce) {
  start(arena("boss1", 0, kStill), -20);
  boss1().ActiveBossNow();
  runSeconds(0.5);
  boss1().object().send("DashOver");
  // The second blow, 0.2 s after the first, takes nothing, so hp stays at 35. The third lands 0.5
  // s after the first and brings it to 30.
  runSeconds(0.2);
  boss1().object().send("DashOver");
  EXPECT_EQ(boss1().hp, 35);
  runSeconds(0.3);
  boss1().object().send("DashOver");
  EXPECT_EQ(boss1().hp, 30);
}

TEST_F(Boss1Test, StarsTakeOneOrThreeAndKillWhatIsLeft) {
  struct Case {
    int crit, hp;
    int hpAfter;
    bool dead;
  };
  // A crit of -1 makes the star take one and 98 makes it take three: 2 becomes 1 and 4 becomes 1,
  // while 1 and 3 fall to 0 and he dies.
  for (const Case& c : {Case{-1, 2, 1, false}, {-1, 1, 0, true}, {98, 4, 1, false}, {98, 3, 0, true}}) {
    start(arena("boss1", 0, joinText(kStill, R"(, "hp": )", c.hp)), -20);
    boss1().ActiveBossNow();
    runFrames(2);
    hub().crit = c.crit;
    boss1().object().send("Hit", Vec2{});
    EXPECT_EQ(boss1().hp, c.hpAfter) << "crit " << c.crit << ", hp " << c.hp;
    EXPECT_EQ(boss1().EnemyDead, c.dead) << "crit " << c.crit << ", hp " << c.hp;
  }
}

// How he died decides what a later blast does. After a death by blast the body stays and the
// finish runs; after a death by blade the next blast removes the body and hides the bar.
TEST_F(Boss1Test, ABlastKillsOnceAndASecondDoesNothingButABlastOnACutDownBossRemovesIt) {
  start(arena("boss1", 0, kStill), -20);
  boss1().ActiveBossNow();
  runFrames(2);
  boss1().object().send("Exp", Vec3{});
  EXPECT_TRUE(boss1().EnemyDead);
  EXPECT_TRUE(boss1().ChetNo);
  EXPECT_EQ(boss1().object().tag(), "Enemy") << "a blast death leaves the body as it was";
  boss1().object().send("Exp", Vec3{});
  runFrames(2);
  ASSERT_TRUE(object("A").find("Boss1")) << "a second blast changes nothing";
  runSeconds(2.2);
  EXPECT_TRUE(hub().finishing);

  start(arena("boss1", 0, kStill), -20);
  boss1().ActiveBossNow();
  runFrames(2);
  boss1().hp = 1;
  // Takes 5 from the 1 hp left, so he is already dead by the blade when the blast arrives in the
  // same frame.
  boss1().object().send("DashOver");
  boss1().object().send("Exp", Vec3{});
  runFrames(2);
  EXPECT_FALSE(object("A").find("Boss1"));
  EXPECT_FALSE(object("A/Bar").active()) << "the bar goes with the body";
}

// Centred on 0 the window runs from -4 to 4. Centred on 7.25 it reaches 11.25 and is left alone,
// but 7.5 would bring it to 11.5, so it is set back to end at 10.5, 1.5 short of the limit. The
// left side mirrors this: -10 would start it at -14, and it starts at -10.5.
TEST_F(Boss1Test, RecentringKeepsTheWindowInsideTheArena) {
  struct Case {
    float centre, left, right;
  };
  // Outer limits at -12 and 12, the window 8 wide.
  for (const Case& c : {Case{0, -4, 4}, {-7, -11, -3}, {-10, -10.5f, -2.5f}, {9, 2.5f, 10.5f}, {7.5f, 2.5f, 10.5f}, {7.25f, 3.25f, 11.25f}}) {
    start(arena("boss1", 0, kStill), -20);
    // The centre handed over is the window's own left marker, which the call itself moves, so the
    // right end comes out wrong if it is worked out from the marker's new place.
    Object& centre = object("A/InL");
    centre.setPosition({c.centre, 0, 0});
    boss1().SetupTarget(centre);
    EXPECT_FLOAT_EQ(object("A/InL").position().x, c.left) << "centred on " << c.centre;
    EXPECT_FLOAT_EQ(object("A/InR").position().x, c.right) << "centred on " << c.centre;
  }
}

TEST_F(Boss1Test, AShieldRaisedInTheSecondAfterOneEndsLastsItsFullTime) {
  start(arena("boss1", 0, joinText(kStill, R"(, "BvTime": 0.5)")), -20);
  boss1().ActiveBossNow();
  runFrames(2);
  boss1().LenKhienLuonVaNgay();
  EXPECT_EQ(boss1().object().tag(), "EnemyBV");
  runSeconds(0.8);  // The shield has ended: its "ThoiBV" is due 1 s after.
  EXPECT_TRUE(boss1().thoiBVPending);
  boss1().LenKhienLuonVaNgay();
  runSeconds(0.45);
  EXPECT_TRUE(boss1().BVed) << "the first end did not cut the new shield short";
  // A blade on the raised shield takes nothing, so hp stays at 40.
  boss1().object().send("DashOver");
  EXPECT_EQ(boss1().hp, 40);
  // By now 1.65 s have passed since the second raise, more than the 0.5 s of the shield and the 1
  // s after it together.
  runSeconds(1.2);
  EXPECT_FALSE(boss1().BVed);
  EXPECT_EQ(boss1().object().tag(), "Enemy");
}

TEST_F(Boss1Test, TheShieldKnocksACloseHeroDown) {
  // The hero stands 5 units off here; the other shield tests keep him at 20, out of the way.
  start(arena("boss1", 0, kStill), -5);
  boss1().ActiveBossNow();
  runSeconds(0.3);
  boss1().LenKhienLuonVaNgay();
  runFrames(2);
  EXPECT_TRUE(hero().ngaNgua) << "he is down";
}

TEST_F(Boss1Test, TheWitchsProtectionLastsUntilItIsTakenAway) {
  start(arena("boss1", 0, kStill), -20);
  boss1().ActiveBossNow();
  runFrames(2);
  boss1().object().send("BaoVeAnh");
  // Far longer than a shield raised with a BvTime of 0.5 would last, to show that no timer ends
  // this protection. It goes with "ThoiBaoVe", and parTG with it.
  runSeconds(3);
  EXPECT_EQ(boss1().object().tag(), "EnemyBV");
  boss1().object().send("DashOver");
  EXPECT_EQ(boss1().hp, 40);
  boss1().object().send("ThoiBaoVe");
  EXPECT_EQ(boss1().object().tag(), "Enemy");
  EXPECT_FALSE(boss1().parTG);
}

TEST_F(Boss1Test, ShortAuthoredListsAreLoadErrorsNamingTheField) {
  // Two entries where three are needed: the load itself must fail, and its error must name the
  // field.
  EXPECT_FALSE(tryOpenObjects(arena("boss1", 0, R"("attackDistance": [2, 8])")));
  EXPECT_THAT(takeErrors(), testing::HasSubstr(R"("attackDistance" needs 3 entries)"));
}

}  // namespace
}  // namespace game
