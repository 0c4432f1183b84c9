// The second boss: the choice of styles and jumps, his hits, his arrow, the arrow rain and his bombs.
#include <cmath>

#include "enemies/common/enemy_kit.h"
#include "tests/bosses/boss_test.h"

namespace game {
namespace {

// Tests the second boss mostly by calling his moves directly on a boss who neither walks nor sees
// the hero, so that each result follows from the values given. The style tests pass chooseNext the
// last style, the hero's distance and the random draw, then read attackStyle. They also set the
// cool-down stamps, the run count lanNhay and the wall flag nhayra by hand, since these carry over
// from one choice to the next. The arrow and poison bomb tests put the shot into the level without
// a boss.
constexpr const char* kStill = R"("speed": 0, "speedFollow": 0, "watchDistance": 0)";

class Boss2Test : public BossTest {
 protected:
  // A still boss whose ranged attacks are never due, well into the level so that the jumps' cool-downs
  // have passed.
  Boss2& still() {
    start(arena("boss2", 0, joinText(kStill, R"(, "banLenCooldown": 1000, "nemBomCooldown": 1000)")), -20);
    boss2().ActiveBossNow();
    runSeconds(2.5);
    return boss2();
  }
};

TEST_F(Boss2Test, AfterAnAttackTheHerosDistanceBringsAFarJumpANearJumpOrAPick) {
  Boss2& boss = still();
  struct Case {
    float D;
    int style;
  };
  // At 5 and 6 units he jumps far, 4; at 10 and 12 he jumps near, 3; at 13 neither jump is chosen
  // and the pick gives the plain arrow, 0.
  for (const Case& c : {Case{5, 4}, {6, 4}, {10, 3}, {12, 3}, {13, 0}}) {
    // Both stamps go back before each case, so that a jump chosen in one case cannot be cooling
    // down in the next.
    boss.NhayXaCoolDownTime = boss.NhayGanCoolDownTime = -10;
    boss.chooseNext(0, c.D, 99);
    EXPECT_EQ(boss.attackStyle, c.style) << c.D << " units away";
  }
  // Stamped with the present time, both jumps are cooling down, so 5 units, which gave 4 above,
  // now gives 0.
  boss.NhayXaCoolDownTime = boss.NhayGanCoolDownTime = now();
  boss.chooseNext(2, 5, 99);
  EXPECT_EQ(boss.attackStyle, 0) << "both jumps cooling down";
  // A cool-down of 0 makes the shot into the air due at once; still() had put it off with 1000.
  boss.banLenCooldown = 0;
  boss.chooseNext(4, 5, 99);
  EXPECT_EQ(boss.attackStyle, 1) << "after a far jump, the pick: the shot into the air is due";
}

TEST_F(Boss2Test, NearJumpsRunAtMostThreeAndAWallBehindBringsAFarJump) {
  Boss2& boss = still();
  // The run is counted from 0: draws of 10 and 59 each bring another near jump and raise the count
  // to 2. The third choice ends the run and sets the count back to 0, even with a draw of 0.
  boss.lanNhay = 0;
  boss.chooseNext(3, 10, 10);
  EXPECT_EQ(boss.attackStyle, 3);
  boss.chooseNext(3, 10, 59);
  EXPECT_EQ(boss.attackStyle, 3);
  EXPECT_EQ(boss.lanNhay, 2);
  boss.chooseNext(3, 10, 0);
  EXPECT_EQ(boss.attackStyle, 0) << "the third near jump ends the run";
  EXPECT_EQ(boss.lanNhay, 0);

  boss.chooseNext(3, 10, 60);
  EXPECT_EQ(boss.attackStyle, 0) << "a draw of 60 ends the run with the plain arrow";

  // The far jump has just been stamped as used, yet the wall flag brings it all the same, and the
  // choice clears the flag.
  boss.NhayXaCoolDownTime = now();
  boss.nhayra = true;
  boss.chooseNext(3, 10, 0);
  EXPECT_EQ(boss.attackStyle, 4) << "a wall behind: a far jump, cool-down or not";
  EXPECT_FALSE(boss.nhayra);
}

TEST_F(Boss2Test, AWallCloseBehindIsFoundByTheNearJumpAndTurnsTheFarJumpAround) {
  // The wall is placed at -15.5 and the boss at -12. Turned right, he has it behind him and nearer
  // than 4.5.
  start(block("Wall", {-15.5f, 0, 1, 6}) + "," + arena("boss2", -12, kStill), 0);
  Boss2& boss = boss2();
  boss.ActiveBossNow();
  // Lets the boss start up first, since the turn below works from his stored original scale.
  runFrames(2);
  kit::turn(*boss.MySpriteOBJ, boss.MySpriteOriginalScale, boss.dir, true);
  boss.KickGan();
  EXPECT_TRUE(boss.nhayra) << "the wall lies within 4.5 behind him";
  boss.KickXa();
  EXPECT_EQ(boss.dir.x, -1) << "he turned around before the far jump";
  EXPECT_TRUE(boss.NhayXaing);
}

TEST_F(Boss2Test, DashOverTakesTenOnceInTheGapAndBlastsDoNothing) {
  Boss2& boss = still();
  boss.object().send("DashOver");
  // Inside the gap between blows, so the second one is lost and hp goes from 40 to 30, not 20.
  runSeconds(0.2);
  boss.object().send("DashOver");
  EXPECT_EQ(boss.hp, 30);
  boss.object().send("Exp", Vec3{});
  boss.object().send("Explor");
  runSeconds(0.3);
  EXPECT_EQ(boss.hp, 30);
  EXPECT_FALSE(boss.EnemyDead);
  takeErrors();
}

TEST_F(Boss2Test, ItsDeathRunsTheBossFinish) {
  Boss2& boss = still();
  // One blow takes 10, so this is just enough for it to kill.
  boss.hp = 10;
  boss.object().send("DashOver");
  EXPECT_TRUE(boss.EnemyDead);
  runSeconds(2.2);
  EXPECT_TRUE(hub().finishing);
}

// An arrow shot now, flying left from x.
Boss2MuiTenUp& shoot(float x) {
  Object& shot = copyObject(*loadTemplate("bosses/boss2_arrow"), {x, 1.2f, 0}, Rotation::aboutZ(180));
  return *shot.get<Boss2MuiTenUp>();
}

TEST_F(Boss2Test, AnArrowSparksOnceOnAShieldedHeroAndFliesOn) {
  start("", 0);
  // The shield is kept as the time it runs out; 5 s ahead outlasts the test.
  hero().tgbv = now() + 5;  // His shield is up.
  Boss2MuiTenUp& shot = shoot(3);
  ASSERT_TRUE(runUntil([&] { return shot.toe; }, 0.5));
  EXPECT_TRUE(sparksPlaying());
  runSeconds(0.3);
  EXPECT_FALSE(hero().isDieing);
  // The arrow started at 3 and the hero stands at 0, so beyond -1 it has passed him.
  EXPECT_LT(shot.object().position().x, -1) << "it flew on";
}

TEST_F(Boss2Test, AnArrowKillsAnUnshieldedHero) {
  start("", 0);
  Boss2MuiTenUp& shot = shoot(3);
  runSeconds(0.3);
  EXPECT_TRUE(hero().isDieing);
  EXPECT_TRUE(shot.active) << "it flies on until it is removed";
}

TEST_F(Boss2Test, AnArrowSticksInAWall) {
  start(block("Wall", {-10, 0, 1, 6}), 0);
  Boss2MuiTenUp& shot = shoot(-5);
  runSeconds(0.5);
  EXPECT_FALSE(shot.active);
  // The arrow becomes a child of the wall it hit, and from then on its place must not change.
  EXPECT_EQ(shot.object().parent(), &object("Wall"));
  const float x = shot.object().position().x;
  runSeconds(0.3);
  EXPECT_FLOAT_EQ(shot.object().position().x, x) << "it stays stuck";
}

TEST_F(Boss2Test, TheRainFallsWhereTheHeroWasWhenTheFirstWaitEnded) {
  start(arena("boss2", 0, joinText(kStill, R"(, "roiXuongCoolDown": 0.5, "MuaTenCoolDown": 1)")), -6);
  Boss2& boss = boss2();
  boss.ActiveBossNow();
  runFrames(2);
  boss.BanLen();
  // Just past the first wait of 0.5 s, when the rain point is set to the hero's place.
  runSeconds(0.6);
  EXPECT_FLOAT_EQ(object("A/RainPoint").position().x, heroAt().x);
  // Noted before the hero is moved, because the rain must still fall here and not where he stands
  // afterwards.
  const float aimed = heroAt().x;
  standHero({-2, 0});
  // With the 0.6 s already run this makes 1.6 s, past both waits, 0.5 and 1, together.
  runSeconds(1);
  EXPECT_FLOAT_EQ(object("A/Rain").position().x, aimed);
  EXPECT_FLOAT_EQ(object("ArrowRain").position().x, aimed);
  EXPECT_FALSE(hero().isDieing) << "he stepped out of it";
}

TEST_F(Boss2Test, ABombThrownFacingLeftLeavesAlongTheWholeReversedVector) {
  for (const bool right : {true, false}) {
    start(arena("boss2", 0, kStill), -20);
    Boss2& boss = boss2();
    kit::turn(*boss.MySpriteOBJ, boss.MySpriteOriginalScale, boss.dir, right);
    boss.NemNo();
    const Vec2 v = object("PoisonBomb").get<Body>()->velocity();
    const float angle = 50 * 3.14159265f / 180;
    // Facing right this is about (6.43, 7.66), and facing left (-6.43, -7.66): the y is reversed
    // along with the x.
    const Vec2 launch = Vec2{std::cos(angle), std::sin(angle)} * 10 * (right ? 1.f : -1.f);
    EXPECT_NEAR(v.x, launch.x, 1e-3) << (right ? "right" : "left");
    EXPECT_NEAR(v.y, launch.y, 1e-3) << (right ? "right" : "left");
  }
}

TEST_F(Boss2Test, APoisonBombPoisonsAHeroInReach) {
  // The bomb lies 1.5 units from the hero at 0, and 2.2 s are enough for it to poison him.
  start(R"({"template": "bosses/poison_bomb", "position": [1.5, 0.3]})", 0);
  runSeconds(2.2);
  EXPECT_TRUE(hero().isDieing);
}

TEST_F(Boss2Test, TooFewAttackTimesAreALoadErrorNamingTheField) {
  // Three entries where five are needed, so the load must fail with an error naming the field.
  EXPECT_FALSE(tryOpenObjects(arena("boss2", 0, R"("attackingTime": [1, 1, 1])")));
  EXPECT_THAT(takeErrors(), testing::HasSubstr(R"("attackingTime" needs 5 entries)"));
}

}  // namespace
}  // namespace game
