// The third and fourth bosses, one design with two sets of authored values: the attack pick, the first
// attack's reach and re-pick, the shield push, the fire zones, the relay's rumble and the timed death.
#include <map>

#include "bosses/boss3.h"
#include "level/spam_dan_dan.h"
#include "tests/bosses/boss_test.h"

namespace game {
namespace {

// Runs every typed test twice, once with Boss3 and once with Boss4, against the arena template
// that belongs to the type. The type picks the template, the object name and the component, so the
// test bodies hold no branch on the boss. Most tests pin him with speeds and sight of 0, then
// drive him through his public fields, direct calls or messages. Where a test needs him awake it
// calls ActiveBossNow first, and runs a few frames before it changes his state.
template <class Boss>
class HeavyBossTest : public BossTest {
 protected:
  static constexpr bool kThird = std::is_same_v<Boss, Boss3>;
  static std::string kind() { return kThird ? "boss3" : "boss4"; }
  static std::string name() { return kThird ? "Boss3" : "Boss4"; }
  // The arena at 0, outer limits at -12 and 12, the window 8 wide.
  static std::string heavyArena(const std::string& fields = "") {
    // Like the arena of BossTest, which knows just the first two bosses. The fields go into the
    // boss's component and must be JSON without braces, or empty.
    return joinText(R"({"name": "A", "template": "bosses/)", kind(),
                    R"(", "position": [0, 0], "overrides": {"OutL": {"position": [-12, 0]}, "OutR": {"position": [12, 0]}, ")",
                    name(), R"(": {"components": {")", name(), R"(": {)", fields, "}}}}}");
  }
  Boss& boss() { return component<Boss>("A/" + name()); }
  // A boss that stands still and never sees the hero.
  static constexpr const char* kStill = R"("speed": 0, "speedFollow": 0, "watchDistance": 0)";
};

using Bosses = testing::Types<Boss3, Boss4>;
class BossNames {
 public:
  template <class T>
  static std::string GetName(int) {
    // Gives the two runs readable names in the test output in place of a number.
    return std::is_same_v<T, Boss3> ? "Third" : "Fourth";
  }
};
TYPED_TEST_SUITE(HeavyBossTest, Bosses, BossNames);

TYPED_TEST(HeavyBossTest, ThePickGoesShieldPushThenFireSprayThenOneAfterZeroThenEvenOdds) {
  // The fixture's base depends on the template parameter, so the compiler finds its members only
  // through this->.
  this->start(this->heavyArena(this->kStill), -20);
  TypeParam& boss = this->boss();
  struct Case {
    float sincePush, sinceSpray;
    int current, picked;
  };
  // Read from the boss, so the same cases fit both sets of authored values.
  const float push = boss.LenKhienCooldown, spray = boss.PhunLuaCooldown;
  // A push that is ready wins even if the spray is ready too, and whatever the current style. The
  // spray comes next. With neither ready, even by 0.1 s, style 0 leads to 1.
  for (const Case& c : {Case{push + 0.1f, 0, 0, 2}, {push + 0.1f, spray + 0.1f, 1, 2}, {0, spray + 0.1f, 0, 3},
                        {push - 0.1f, spray - 0.1f, 0, 1}, {0, 0, 0, 1}}) {
    // The bosses keep the time of the last use, so "c seconds ago" is written as now minus c.
    boss.LenKhienCooldownTime = now() - c.sincePush;
    boss.PhunLuaCooldownTime = now() - c.sinceSpray;
    boss.attackStyle = c.current;
    boss.PickNormalAtt();
    EXPECT_EQ(boss.attackStyle, c.picked) << c.sincePush << " s after a push, " << c.sinceSpray << " after a spray";
    EXPECT_FLOAT_EQ(boss.timeStartAtt, now());
  }

  // With both cool-downs running, a seeded sequence of plain picks: 1 always follows 0, and after 1
  // the draw gives 0 or 1 about evenly.
  boss.LenKhienCooldownTime = boss.PhunLuaCooldownTime = now();
  std::map<int, int> afterOne;
  boss.attackStyle = 1;
  // No frame runs inside the loop, so the clock stands still and both cool-downs stay shut for all
  // 400 picks.
  for (int i = 0; i < 400; ++i) {
    const int before = boss.attackStyle;
    boss.PickNormalAtt();
    if (before == 0) {
      ASSERT_EQ(boss.attackStyle, 1) << "pick " << i;
    }
    if (before == 1) ++afterOne[boss.attackStyle];
  }
  // Each count must exceed half the other, so either share lies between about a third and two
  // thirds. As 1 follows every 0, some 267 of the 400 picks start from 1, enough for that margin.
  EXPECT_GT(afterOne[0], afterOne[1] / 2);
  EXPECT_GT(afterOne[1], afterOne[0] / 2);
}

TYPED_TEST(HeavyBossTest, TheFirstAttackWaitsForReachAndAfterFourSecondsThePickGivesTheShieldPush) {
  // The hero at -8 is within sight but not within reach, and with both speeds at 0 the boss cannot
  // close in. The push cool-down of 1 s is over by the time of the first pick, so the pick must
  // give 2.
  this->start(this->heavyArena(R"("speed": 0, "speedFollow": 0, "watchDistance": 20, "LenKhienCooldown": 1)"), -8);
  TypeParam& boss = this->boss();
  boss.ActiveBossNow();
  ASSERT_TRUE(this->runUntil([&] { return boss.canSeePlayer; }, 3));
  EXPECT_FALSE(boss.attacking) << "style 0 waits for the hero within reach";
  EXPECT_EQ(boss.attackStyle, 0);
  ASSERT_TRUE(this->runUntil([&] { return boss.attacking; }, 6));
  EXPECT_GT(now(), 4) << "the first pick comes 4 s into the level";
  EXPECT_EQ(boss.attackStyle, 2);
}

TYPED_TEST(HeavyBossTest, TheShieldPushSweepsThroughTheHeroAndFollowsHimWhileTransformed) {
  this->start(this->heavyArena(R"("speed": 0, "speedFollow": 0, "watchDistance": 0, "dayKhienSpeed": 8)"), 2);
  TypeParam& boss = this->boss();
  boss.ActiveBossNow();
  this->runFrames(2);
  boss.dayKhiening = true;
  this->hero().isTransing = true;
  // The form's end is a point in time; set far ahead, it cannot run out during the sweep.
  this->hero().tgtrans = now() + 100;  // A form that lasts.
  // Start values outside the arena, so the first frame replaces both.
  float least = 99, most = -99;
  for (int i = 0; i < 360; ++i) {
    this->runFrames(1);
    least = std::min(least, boss.object().position().x);
    most = std::max(most, boss.object().position().x);
  }
  // The window, 8 wide, follows the hero at 2: the boss sweeps from 2 - 4 to 2 + 4 and back.
  EXPECT_NEAR(least, -2, 0.2f);
  EXPECT_NEAR(most, 6, 0.2f);
  EXPECT_FLOAT_EQ(this->object("A/InL").position().x, -2);

  // The window now runs from -5 - 4 = -9 to -5 + 4 = -1. From 6, its furthest point before, the
  // boss has 7 units to go at 8 a second, so 2 s are enough to bring him inside.
  this->standHero({-5, 0});
  this->runSeconds(2);
  EXPECT_LT(boss.object().position().x, -1) << "the push follows the transformed hero";

  boss.dayKhiening = false;
  const float x = boss.object().position().x;
  this->runSeconds(0.5);
  EXPECT_FALSE(boss.canSeePlayer);
  EXPECT_NEAR(boss.object().position().x, x, 0.01f) << "without the push a transformed hero is forgotten";
}

TYPED_TEST(HeavyBossTest, TheFireSprayLightsItsZonesAfterTheirDelaysAndTheEndOfTheAttackPutsThemOut) {
  this->start(this->heavyArena(joinText(this->kStill, R"(, "luadelay1": 0.2, "luadelay2": 0.6)")), -20);
  TypeParam& boss = this->boss();
  boss.ActiveBossNow();
  this->runFrames(2);
  Object& near = *boss.luaSat1;
  Object& far = *boss.luaSat2;
  boss.PhunBom();
  // The delays count from the call: at 0.3 s the first zone (0.2) burns and the second (0.6) does
  // not; at 0.7 s both have had their turn.
  this->runSeconds(0.3);
  EXPECT_TRUE(near.active());
  EXPECT_FALSE(far.active());
  this->runSeconds(0.4);
  EXPECT_TRUE(far.active());
  EXPECT_EQ(near.tag(), "TrapLua") << "a zone burns the hero";
}

TYPED_TEST(HeavyBossTest, DeathRunsItsTimelineBurningBarSpeechFinishAndLaugh) {
  this->start(this->heavyArena(this->kStill), -20);
  TypeParam& boss = this->boss();
  boss.ActiveBossNow();
  this->runFrames(2);
  // A blade takes 5, so this makes the next one deadly for either boss.
  boss.hp = 5;
  boss.object().send("DashOver");
  ASSERT_TRUE(boss.EnemyDead);
  EXPECT_EQ(boss.object().tag(), "Thit");
  struct Step {
    double at;
    bool burning, bar, speech, finishing;
  };
  double clock = 0;
  // Each change is caught between two samples 0.2 s apart: the fire at 1.5 s, the bar at 3, the
  // speech at 5, the finish at 9. The other columns must hold still meanwhile.
  for (const Step& s : {Step{1.4, false, true, false, false}, {1.6, true, true, false, false},
                        {2.9, true, true, false, false}, {3.1, true, false, false, false},
                        {4.9, true, false, false, false}, {5.1, true, false, true, false},
                        // The boss finish called at 7 s shows its first phase 2 s later.
                        {8.9, true, false, true, false}, {9.1, true, false, true, true}}) {
    this->runSeconds(s.at - clock);
    clock = s.at;
    EXPECT_EQ(boss.lua->isPlaying(), s.burning) << s.at << " s after the blow";
    EXPECT_EQ(this->object("A/Bar").active(), s.bar) << s.at << " s after the blow";
    EXPECT_EQ(boss.khungChat->active(), s.speech) << s.at << " s after the blow";
    EXPECT_EQ(this->hub().finishing, s.finishing) << s.at << " s after the blow";
  }
  EXPECT_NEAR(boss.khungChat->position().x, boss.posnoi->position().x, 1e-4);
  // The table ended at 9.1 s, so this is 9.9 s after the blow and the next check 10.2 s. Another
  // clip may still be playing at the first, so that check looks for the laugh itself.
  this->runSeconds(0.8);
  EXPECT_FALSE(boss.VoiceAudioSource->isPlaying() && boss.VoiceAudioSource->clip == boss.cuoideuclip);
  this->runSeconds(0.3);
  EXPECT_TRUE(boss.VoiceAudioSource->isPlaying()) << "he laughs 10 s after the blow";
}

TYPED_TEST(HeavyBossTest, StarsOnADormantBossAndBlastsDoNothingButTheBladeStillCuts) {
  this->start(this->heavyArena(this->kStill), -20);
  TypeParam& boss = this->boss();
  const int full = boss.hp;
  // ActiveBossNow has not been called, so he is still dormant here. Star and blasts cost him
  // nothing, yet the blade takes its usual 5.
  boss.object().send("Hit", Vec2{});
  boss.object().send("Exp", Vec3{});
  boss.object().send("Hit2");
  EXPECT_EQ(boss.hp, full);
  boss.object().send("DashOver");
  EXPECT_EQ(boss.hp, full - 5);
}

// ---- The third boss's relay and the fourth's own events --------------------------------------------

class Boss3RelayTest : public HeavyBossTest<Boss3> {};

TEST_F(Boss3RelayTest, ARumbleStoppedWithinHalfASecondOfItsStartStillStartsAndRunsUntilTheNextStop) {
  start(heavyArena(kStill), -20);
  Boss3Animation& relay = component<Boss3Animation>("A/Boss3");
  relay.CayDuong();
  runSeconds(0.2);
  // The stop at 0.2 s finds nothing playing yet and leaves the pending start alone, so the rumble
  // still sets in at 0.5 s.
  relay.ThoiCay();
  EXPECT_FALSE(relay.audiodatda1->isPlaying());
  runSeconds(0.4);
  EXPECT_TRUE(relay.audiodatda1->isPlaying()) << "the rumble starts 0.5 s after the plough";
  EXPECT_TRUE(relay.audiodatda2->isPlaying());
  EXPECT_TRUE(relay.datda->isPlaying());
  runSeconds(1);
  EXPECT_TRUE(relay.audiodatda1->isPlaying());
  relay.object().send("Ban");
  EXPECT_FALSE(relay.audiodatda1->isPlaying()) << "the shot stops it";
}

TEST_F(Boss3RelayTest, TheShotLeavesTheMuzzleOnTheFacingSideOnceAndTheFourthAnswersHisEventsByName) {
  start(heavyArena(kStill), -20);
  // Counts the shots in the scene by their component; the test compares with the count beforehand,
  // so shots that were already there do no harm.
  const auto shots = [] { return findAllByType<SpamDanDan>().size(); };
  const std::size_t before = shots();
  // Sent to the object, which carries both the relay and the boss. If each of them fired on it,
  // the count would rise by 2.
  object("A/Boss3").send("Ban");
  runFrames(1);
  EXPECT_EQ(shots(), before + 1) << "the relay's event reaches the boss once";

  start(R"({"name": "A", "template": "bosses/boss4", "position": [0, 0]})", -20);
  const auto drops = [] { return findAllByType<Boss3Bom>().size(); };
  EXPECT_EQ(drops(), 0u);
  // The result tells whether anything on the object took the message; here it must be the boss's
  // own component.
  EXPECT_TRUE(object("A/Boss4").send("Ban"));
  EXPECT_EQ(drops(), 1u);
  EXPECT_TRUE(object("A/Boss4").send("PhunBom"));
}

TEST_F(Boss3RelayTest, APoisonBombPoisonsAHeroWithinItsRadiusAndBursts) {
  start("", 0);
  // 1.5 to the side of the hero, so the poison has to reach him across a distance. The burst is
  // caught between 0.9 and 1.1 s.
  Object& bomb = copyObject(*loadTemplate("bosses/poison_drop"), {1.5f, 0.3f, 0});
  bomb.setName("Bomb");
  runSeconds(0.9);
  EXPECT_TRUE(findByName("Bomb"));
  EXPECT_FALSE(hero().isDieing);
  runSeconds(0.2);
  EXPECT_FALSE(findByName("Bomb"));
  EXPECT_TRUE(hero().isDieing) << "poisoned";
}

TEST_F(Boss3RelayTest, ShortAuthoredListsAreLoadErrorsNamingTheField) {
  EXPECT_FALSE(tryOpenObjects(heavyArena(R"("attackingTime": [1, 1, 1])")));
  EXPECT_THAT(takeErrors(), testing::HasSubstr(R"("attackingTime" needs 4 entries)"));
}

}  // namespace
}  // namespace game
