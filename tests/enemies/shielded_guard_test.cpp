// The shielded guard: the fling on every shield bounce, the strong cry and the shield in the pierce.
#include <algorithm>

#include "core/audio_enemy.h"
#include "enemies/common/enemy_kit.h"
#include "tests/enemies/soldier_kinds_test.h"

namespace game {
namespace {

using GuardTest = SoldierKindsTest;

// Each round opens a fresh scene with the hero at -5, so the guard at 0 faces left and a fling
// carries him right, toward outR. With outR at 6 he has room; at 2.5 he is still flung but stays
// in place.
TEST_F(GuardTest, EveryShieldBounceFlingsHimUnlessTheWitchShieldsHimAndNearTheRearLimitItDoesNotPush) {
  struct Case {
    const char* what;
    Territory land;
    bool witch, flung, pushed;
  };
  for (const Case& c : {Case{"in the open", {.inL = -3, .inR = 1, .outR = 6}, false, true, true},
                        Case{"near the limit behind him", {.inL = -3, .inR = 1, .outR = 2.5f}, false, true, false},
                        Case{"shielded by the witch", {.inL = -3, .inR = 1, .outR = 6}, true, false, false}}) {
    start(still<LinhGacKG2>("A", 0, R"("BatForce": 600)", c.land), -5);
    LinhGacKG2& a = the<LinhGacKG2>("A");
    ASSERT_FALSE(kit::facesRight(*a.MySpriteOBJ)) << c.what;
    if (c.witch) soldierOf("A").send("BaoVeAnh");
    soldierOf("A").send("BatRa");
    EXPECT_EQ(a.vanging, c.flung) << c.what;
    EXPECT_EQ(a.anim->getBool("Vanging"), c.flung) << c.what;
    float farthest = 0;
    // The farthest point is sampled after each frame, so a push that is partly undone later still
    // counts. Thirty frames of 0.02 s make 0.6 s, and the 0.25 s below bring the total to 0.85 s.
    for (int step = 0; step < 30; ++step) {
      runFrames(1);
      farthest = std::max(farthest, xOf("A"));
    }
    EXPECT_EQ(farthest > 0.5f, c.pushed) << c.what;
    runSeconds(0.25);  // 0.85 s after the bounce.
    EXPECT_FALSE(a.vanging) << c.what;
  }
}

TEST_F(GuardTest, AChasingGuardCriesTheStrongCryOnceEveryFiveSeconds) {
  start(still<LinhGacKG2>("A", 0), heroXAtGap(3));
  LinhGacKG2& a = the<LinhGacKG2>("A");
  ASSERT_TRUE(spot(a, 8));
  runFrames(1);
  ASSERT_TRUE(a.audioS);
  EXPECT_EQ(a.audioS->timesPlayed, 1);
  const Sounds& strong = AudioEnemy::Instance()->ClipAttackStrong;
  EXPECT_NE(std::find(strong.begin(), strong.end(), a.audioS->clip), strong.end()) << "the strong cry";
  // The first cry falls in the single frame above, so 4.9 s later the five seconds are not yet
  // over, and the next 0.2 s carry the clock past them.
  runSeconds(4.9);
  EXPECT_EQ(a.audioS->timesPlayed, 1);
  runSeconds(0.2);
  EXPECT_EQ(a.audioS->timesPlayed, 2);
}

TEST_F(GuardTest, ThePierceLeavesHisShieldAsItWasOnWhileHeLivesOffOnHisCorpse) {
  for (const bool dead : {false, true}) {
    start(still<LinhGacKG2>("A", 0, R"("hp": 1)"), -5);
    LinhGacKG2& a = the<LinhGacKG2>("A");
    ASSERT_TRUE(a.KhienColl->enabled());
    if (dead) {
      // One hit point makes a single star enough to kill him, so the shield is already off when
      // the pierce message arrives.
      hub().crit = 0;
      soldierOf("A").send("Hit", Vec2{});
      ASSERT_TRUE(a.EnemyDead);
      ASSERT_FALSE(a.KhienColl->enabled()) << "death switches the shield off";
    }
    soldierOf("A").send("DuaDauRaDay");
    EXPECT_EQ(a.KhienColl->enabled(), !dead) << (dead ? "dead" : "alive");
    // The circle must be on in both rounds, so the pierce acts on a corpse too and only the shield
    // depends on his being alive.
    EXPECT_TRUE(soldierOf("A").get<CircleShape>()->enabled());
  }
}

TEST_F(GuardTest, EachKindNamesTheFieldItCannotDoWithout) {
  struct Case {
    std::string objects;
    const char* field;
  };
  // Four rows set a needed field to null; the last gives GunHead a path that leads to no object,
  // which must fail to open and be reported by field name just like a null.
  for (const Case& c : {Case{kind<LinhGacKG2>("A", 0, R"("KhienColl": null)"), "KhienColl"},
                        Case{kind<LinhChemLienTuc>("A", 0, R"("KickPos": null)"), "KickPos"},
                        Case{kind<LinhGacCungTen>("A", 0, R"("GunHeadL": null)"), "GunHeadL"},
                        Case{kind<LinhGacSung>("A", 0, R"("audios": null)"), "audios"},
                        Case{kind<LinhGacSung>("A", 0, R"("GunHead": "Sprite/Nowhere")"), "GunHead"}}) {
    EXPECT_FALSE(tryOpenObjects(c.objects)) << c.field;
    EXPECT_THAT(takeErrors(), testing::AllOf(testing::HasSubstr(c.field), testing::HasSubstr("Soldier"))) << c.field;
  }
}

}  // namespace
}  // namespace game
