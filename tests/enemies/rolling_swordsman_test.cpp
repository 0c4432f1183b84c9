// The rolling swordsman: the roll and its cover, the attack by distance, the pin at the limit, the
// dazzle mid-roll, a stale cool-down, the swooshes and the sword-kill death.
#include <algorithm>

#include "enemies/common/enemy_kit.h"
#include "tests/enemies/soldier_kinds_test.h"

namespace game {
namespace {

using RollerTest = SoldierKindsTest;

constexpr const char* kRoll = R"("attackDistance": 1.8, "KickSpeed": 9, "lonDelay": 3, "lonTime": 0.8, "lonGetCol": 0.6)";

TEST_F(RollerTest, TheFirstChaseOutOfReachRollsAtOnceAsABodyAndTheBoxAndTagComeBackOnTheirTimers) {
  // A roll on the spot, so that the hero stays out of reach.
  start(still<LinhChemLienTuc>("A", 0, R"("attackDistance": 1.8, "KickSpeed": 0, "lonDelay": 3, "lonTime": 0.8, "lonGetCol": 0.6)"), heroXAtGap(4));
  LinhChemLienTuc& a = the<LinhChemLienTuc>("A");
  const Ref<BoxShape> box = soldierOf("A").get<BoxShape>();
  ASSERT_TRUE(spot(a));
  EXPECT_FALSE(a.loning) << "the step that sees him still patrols";
  runFrames(1);
  EXPECT_TRUE(a.loning);
  EXPECT_TRUE(a.attacking);
  EXPECT_EQ(soldierOf("A").tag(), "Thit");
  EXPECT_FALSE(box->enabled());
  EXPECT_EQ(a.kickFame, a.kickFameOrigin);
  runSeconds(0.55);
  EXPECT_FALSE(box->enabled());
  runSeconds(0.1);
  EXPECT_TRUE(box->enabled()) << "lonGetCol";
  EXPECT_EQ(soldierOf("A").tag(), "Enemy");
  EXPECT_TRUE(a.attacking);
  runSeconds(0.2);
  EXPECT_FALSE(a.attacking) << "lonTime";
  EXPECT_FALSE(a.loning);
}

TEST_F(RollerTest, AHeroExactlyAttackDistanceAwayIsAttackedAndOneFartherIsRolledAt) {
  for (const float more : {0.f, 0.01f}) {
    start(still<LinhChemLienTuc>("A", 0, kRoll), heroXAtGap(4));
    LinhChemLienTuc& a = the<LinhChemLienTuc>("A");
    ASSERT_TRUE(spot(a));
    a.attackDistance = (heroAt() - soldierOf("A").position().xy()).length() - more;
    runFrames(1);
    EXPECT_TRUE(a.attacking) << more;
    EXPECT_EQ(a.loning, more > 0) << more;
    EXPECT_EQ(soldierOf("A").tag(), more > 0 ? "Thit" : "Enemy") << more;
  }
}

TEST_F(RollerTest, ARollStopsHalfAUnitInsideTheLimitAndStaysPinnedForTheRestOfTheRoll) {
  const Territory land{.outL = -4, .inL = -3, .inR = 3, .outR = 8};
  start(still<LinhChemLienTuc>("A", 0, R"("KickSpeed": 20, "lonTime": 0.5, "lonGetCol": 0.3, "lonDelay": 9)", land),
        heroXAtGap(1.5f));
  LinhChemLienTuc& a = the<LinhChemLienTuc>("A");
  ASSERT_TRUE(spot(a));
  runFrames(1);
  ASSERT_TRUE(a.loning);
  float nearest = 0;
  int pinnedSteps = 0;
  while (a.loning) {
    runFrames(1);
    nearest = std::min(nearest, xOf("A"));
    if (xOf("A") == land.outL + 0.5f) ++pinnedSteps;
  }
  // The step that crosses the pin may carry him one step's roll past it; the next puts him back.
  EXPECT_GE(nearest, land.outL + 0.5f - 20 * kStepTime - 1e-4f);
  EXPECT_GT(pinnedSteps, 10) << "held at the pin";
  EXPECT_EQ(xOf("A"), land.outL + 0.5f);
}

TEST_F(RollerTest, ADazzleMidRollEndsTheRollButTheBoxAndTagWaitForTheirTimers) {
  start(still<LinhChemLienTuc>("A", 0, kRoll), heroXAtGap(4));
  LinhChemLienTuc& a = the<LinhChemLienTuc>("A");
  const Ref<BoxShape> box = soldierOf("A").get<BoxShape>();
  ASSERT_TRUE(spot(a));
  runFrames(1);
  ASSERT_TRUE(a.loning);
  soldierOf("A").send("MatHut", Vec2{xOf("A") - 2, 1});
  EXPECT_TRUE(a.matting);
  EXPECT_FALSE(a.loning);
  EXPECT_FALSE(a.attacking);
  const float stopped = xOf("A");
  runSeconds(0.3);
  EXPECT_NEAR(xOf("A"), stopped, 1e-3) << "no roll movement";
  EXPECT_EQ(soldierOf("A").tag(), "Thit");
  EXPECT_FALSE(box->enabled());
  runSeconds(0.35);
  EXPECT_EQ(soldierOf("A").tag(), "Enemy");
  EXPECT_TRUE(box->enabled());
}

// The cool-down of a roll ended by a dazzle still runs, and ends the attack that follows early.
TEST_F(RollerTest, AStaleCoolDownFromAnEarlierRollEndsALaterAttackEarly) {
  start(still<LinhChemLienTuc>("A", 0, R"("lonTime": 2.5, "lonGetCol": 0.3, "lonDelay": 9, "attackingTime": 2)"),
        heroXAtGap(4));
  LinhChemLienTuc& a = the<LinhChemLienTuc>("A");
  hero().BVed = true;  // His blows only spark.
  ASSERT_TRUE(spot(a));
  runFrames(1);
  ASSERT_TRUE(a.loning);
  soldierOf("A").send("MatHut", Vec2{xOf("A") - 2, 1});
  placeHero({xOf("A") - 1, kStandingY});
  ASSERT_TRUE(runUntil([&] { return a.attacking; }, 1.7));  // The dazzle ends after 1.5 s.
  EXPECT_FALSE(a.loning);
  runSeconds(0.8);  // 2.3 s after the roll, well within the attack's own 2 s.
  EXPECT_TRUE(a.attacking);
  runSeconds(0.3);
  EXPECT_FALSE(a.attacking) << "the roll's 2.5 s cool-down ended it";
}

TEST_F(RollerTest, TheSwooshesTakeTheSourcesInTurn) {
  start(still<LinhChemLienTuc>("A", 0), -5);
  LinhChemLienTucAnimation& relay = component<LinhChemLienTucAnimation>("A/Soldier/Sprite");
  ASSERT_EQ(relay.audioS.size(), 2u);
  for (int i = 0; i < 3; ++i) relay.Xoet();
  EXPECT_EQ(relay.audioS[0]->timesPlayed, 2);
  EXPECT_EQ(relay.audioS[1]->timesPlayed, 1);
  EXPECT_NE(std::find(relay.xoetClip.begin(), relay.xoetClip.end(), relay.audioS[0]->clip), relay.xoetClip.end());
  EXPECT_EQ(relay.i, 1);
}

TEST_F(RollerTest, EveryDeathButABlastIsASwordKillAndHidesTheWeapon) {
  start(still<LinhChemLienTuc>("A", 0, R"("hp": 1)"), -5);
  LinhChemLienTuc& a = the<LinhChemLienTuc>("A");
  soldierOf("A").send("Hit", Vec2{});
  ASSERT_TRUE(a.EnemyDead);
  EXPECT_TRUE(a.chetdash);
  EXPECT_FALSE(a.Weapon->active());
  EXPECT_FALSE(a.thankinh);
}

}  // namespace
}  // namespace game
