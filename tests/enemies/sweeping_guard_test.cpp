// The continuous-patrol guard and the spinner: the sight grace, the contact cut, the spin and its ring.
#include "tests/enemies/sweep_giant_bomb_test.h"

namespace game {
namespace {

class SweepingGuardTest : public SweepGiantBombTest {};

// A block between guard and hero shorter than the grace keeps the chase; a longer one ends it, and each
// clear step starts the grace again.
TEST_F(SweepingGuardTest, TheChaseOutlivesABlockedLineByTheGraceOnly) {
  start(still<LinhGacKK>("A", 0, R"("timeChayTiep": 1, "attackDistance": 0.5)") + "," +
            block("Wall", {-1.7f, 0, 0.2f, 4}),
        -3.5f);
  Shape& wall = *object("Wall").get<Shape>();
  wall.setEnabled(false);
  LinhGacKK& a = the<LinhGacKK>("A");
  ASSERT_TRUE(spot(a));
  runFrames(1);  // The first chase step with a clear line starts the grace.
  wall.setEnabled(true);
  runSeconds(0.8);
  EXPECT_TRUE(a.canSeePlayer) << "within the grace";
  wall.setEnabled(false);
  runFrames(2);
  wall.setEnabled(true);
  runSeconds(0.9);
  EXPECT_TRUE(a.canSeePlayer) << "the clear steps started the grace again";
  runSeconds(0.2);
  EXPECT_FALSE(a.canSeePlayer);
  EXPECT_FALSE(a.anim->getBool("Follow"));
}

// Disguised, he is hunted on until the grace ends; the icon shows at once. Both kinds alike.
TEST_F(SweepingGuardTest, ADisguiseEndsTheChaseOnlyWhenTheGraceRunsOut) {
  for (const bool spinner : {false, true}) {
    SCOPED_TRACE(spinner ? "spinner" : "guard");
    const std::string fields = R"("timeChayTiep": 1, "attackDistance": 0.5)";
    start(spinner ? still<LinhQuayTay>("A", 0, fields) : still<LinhGacKK>("A", 0, fields), -4);
    bool& sees = spinner ? the<LinhQuayTay>("A").canSeePlayer : the<LinhGacKK>("A").canSeePlayer;
    ASSERT_TRUE(spinner ? spot(the<LinhQuayTay>("A")) : spot(the<LinhGacKK>("A")));
    runFrames(1);
    hero().isTransing = true;
    hero().tgtrans = now() + 100;  // A form that lasts.
    runFrames(1);
    const Ref<Object> icon = spinner ? the<LinhQuayTay>("A").matCheo : the<LinhGacKK>("A").matCheo;
    ASSERT_TRUE(icon);
    EXPECT_TRUE(icon->active());
    runSeconds(0.9);
    EXPECT_TRUE(sees);
    runSeconds(0.2);
    EXPECT_FALSE(sees);
  }
}

// In front, within reach, neither dashing nor shielded: cut, at most once a second. The hero's one-hit
// block takes the first cut; the second comes a second later.
TEST_F(SweepingGuardTest, TheContactRayCutsAtMostOnceASecond) {
  start(still<LinhGacKK>("A", 0, R"("attackDistance": 2)"), heroXAtGap(1));
  LinhGacKK& a = the<LinhGacKK>("A");
  hero().N1Hit = hero().N1temp = true;
  ASSERT_TRUE(spot(a));
  runFrames(1);
  EXPECT_TRUE(bloodAt()) << "the first cut";
  EXPECT_FALSE(hero().N1temp) << "the block took it";
  EXPECT_FALSE(hero().isDieing);
  EXPECT_NEAR(a.TimeToAtt, now() + 1, 0.05);
  runSeconds(0.85);
  EXPECT_FALSE(hero().isDieing);
  runSeconds(0.2);
  EXPECT_TRUE(hero().isDieing);
}

TEST_F(SweepingGuardTest, TheSpinArmsAfterItsDelayAndADeathInTheDelayLeavesTheRingOff) {
  for (const bool killed : {false, true}) {
    SCOPED_TRACE(killed ? "killed in the delay" : "alive");
    start(still<LinhQuayTay>("A", 0, R"("hp": 1, "timeChayTiep": 5)"), -6);
    hub().crit = -1;
    LinhQuayTay& a = the<LinhQuayTay>("A");
    EXPECT_FALSE(a.VongTranhDan->enabled()) << "authored off";
    ASSERT_TRUE(spot(a));
    runFrames(1);
    EXPECT_TRUE(a.bving);
    EXPECT_FALSE(a.attking);
    if (killed) soldierOf("A").send("Hit", Vec2{});
    runSeconds(0.4);
    EXPECT_EQ(a.attking, !killed);
    EXPECT_EQ(a.VongTranhDan->enabled(), !killed);
  }
}

// Within the cutting circle: a shielded hero sees sparks every 0.2 s, a transformed one is spared even
// in the grace chase, anyone else dies.
TEST_F(SweepingGuardTest, TheCuttingCircleKillsSparksOnAShieldAndSparesADisguise) {
  enum class Hero { Plain, Shielded, Transformed };
  for (const Hero who : {Hero::Plain, Hero::Shielded, Hero::Transformed}) {
    SCOPED_TRACE(static_cast<int>(who));
    start(still<LinhQuayTay>("A", 0, R"("timeChayTiep": 5, "attackDistance": 0.5)"), -4);
    LinhQuayTay& a = the<LinhQuayTay>("A");
    ASSERT_TRUE(spot(a));
    runSeconds(0.4);
    ASSERT_TRUE(a.attking);
    if (who == Hero::Shielded) hero().tgbv = now() + 100;
    if (who == Hero::Transformed) {
      hero().isTransing = true;
      hero().tgtrans = now() + 100;
    }
    placeHero({-1.2f, kStandingY});
    runFrames(1);
    const float firstSparks = a.toeTime;
    runSeconds(0.5);
    EXPECT_EQ(hero().isDieing, who == Hero::Plain);
    if (who == Hero::Shielded) {
      EXPECT_GT(firstSparks, 0);
      EXPECT_NEAR(a.toeTime - firstSparks, 0.4f, 0.05f) << "every 0.2 s";
    }
  }
}

// A golden throw on exactly 5 kills, a jar's "Hit2" kills at once; shielded, a star does no harm but
// moves his window onto the hero and sends him that way, and the golden throw does nothing.
TEST_F(SweepingGuardTest, TheGuardsAnswersToTheGoldenThrowTheJarAndAShieldedStar) {
  struct Case {
    const char* message;
    bool shielded;
    bool dies;
  } cases[] = {{"HitFiDao", false, true}, {"Hit2", false, true}, {"HitFiDao", true, false}, {"Hit", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(joinText(c.message, c.shielded ? " shielded" : ""));
    start(still<LinhGacKK>("A", 0, R"("hp": 5)"), -6);
    hub().crit = -1;
    LinhGacKK& a = the<LinhGacKK>("A");
    if (c.shielded) soldierOf("A").send("BaoVeAnh");
    if (std::string(c.message) == "HitFiDao")
      soldierOf("A").send(c.message, Value(Ref<Entity>(Ref<Object>(soldierOf("A")))));
    else
      soldierOf("A").send(c.message, Vec2{});
    EXPECT_EQ(a.EnemyDead, c.dies);
    EXPECT_EQ(a.hp, c.dies ? 0 : 5);
    if (std::string(c.message) == "Hit") {
      // Centred on the hero at -6 it would meet the limit at -8: it goes 1.0 inside it.
      EXPECT_NEAR(a.boderInL->position().x, -7, 1e-4);
      EXPECT_NEAR(a.boderInR->position().x, -1, 1e-4);
      EXPECT_EQ(a.target, a.boderInL) << "toward the hero on his left";
    }
  }
}

}  // namespace
}  // namespace game
