// The giant: dormant and untouchable until his rise, the zone, the knock-down of the loud rise, the
// attack styles and the reach of his blows.
#include "enemies/common/enemy_kit.h"
#include "tests/enemies/sweep_giant_bomb_test.h"

namespace game {
namespace {

// Puts one giant in a level, brings him to the stage under test and reads his flags, body and hit
// points. The tests build him with giant() and load him with start(), then call Len() or walk the
// hero into the zone; with NgoiLuon set they do neither and he wakes by himself. g() looks him up
// at each call, so it stays right after a test starts another level.
class GiantTest : public SweepGiantBombTest {
 protected:
  // A giant at x 0 whose zone is at `zoneX`, standing still.
  static std::string giant(const std::string& fields = "", float zoneX = 30) {
    std::string post = kind<LinhKhongLo>("G", 0, R"("speed": 0, "speedFollow": 0, "watchDistance": 0)" +
                                                     (fields.empty() ? "" : ", " + fields));
    // The zone goes in before the last two closing braces, inside the object that the first of
    // them closes. Without such a pair rfind gives npos and insert throws.
    post.insert(post.rfind("}}"), joinText(R"(, "Zone": {"position": [)", zoneX, ", 0]}"));
    return post;
  }
  LinhKhongLo& g() { return the<LinhKhongLo>("G"); }
};

TEST_F(GiantTest, DormantOrRisingHeIsFoundByNoRayAndNoBlastUntilAwake) {
  start(giant(R"("timeToNgoi": 1)"), -20);
  Object& self = soldierOf("G");
  EXPECT_FALSE(foundByRays(self));
  EXPECT_EQ(self.get<Body>()->kind(), Body::Kind::Kinematic);
  kit::blast(self.position().xy(), 2);
  EXPECT_FALSE(g().EnemyDead) << "a blast passes him by";
  g().Len();
  runSeconds(0.9);
  EXPECT_FALSE(g().awake);
  EXPECT_FALSE(foundByRays(self)) << "still rising";
  runSeconds(0.2);
  EXPECT_TRUE(g().awake);
  EXPECT_TRUE(foundByRays(self));
  EXPECT_EQ(self.get<Body>()->kind(), Body::Kind::Dynamic);
}

// The zone fires on the first entry only: a second one neither restarts nor repeats the rise.
TEST_F(GiantTest, TheZoneEnteredTwiceRaisesHimOnceDelaySecondsAfterTheFirstEntry) {
  start(giant(R"("timeToNgoi": 0.5)"), -20);
  auto& zone = component<LinhKhongLoTrigger>("G/Zone");
  zone.delay = 1;
  const float zoneX = object("G/Zone").position().x;
  const double entered = now();
  standHero({zoneX, 0});
  EXPECT_TRUE(zone.active);
  standHero({-20, 0});
  runSeconds(0.2);
  standHero({zoneX, 0});
  // He is due awake 1 s of delay plus 0.5 s of rising after the first entry. The checks fall at
  // 1.4 s and 1.6 s; a delay restarted by the second entry, at least 0.2 s later, would wake him
  // at 1.7 s or after.
  const double riseAt = entered + 1 + 0.5;
  runSeconds(riseAt - now() - 0.1);
  EXPECT_FALSE(g().awake);
  runSeconds(0.2);
  EXPECT_TRUE(g().awake);
  const Ref<Object> zoneObject = object("G/Zone");
  runSeconds(1.6);
  EXPECT_FALSE(zoneObject) << "gone 2 s after the rise began";
}

// The loud rise knocks down a hero within 8 units; the quiet rise never does.
TEST_F(GiantTest, OnlyTheLoudRiseKnocksTheHeroDownAndOnlyWithinEight) {
  struct Case {
    bool loud;
    float heroX;
    bool knocked;
  } cases[] = {{true, -7, true}, {true, -10, false}, {false, -3, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(joinText(c.loud ? "loud" : "quiet", " at ", c.heroX));
    start(giant(c.loud ? R"("timeToNgoi": 1)" : R"("timeToNgoi": 1, "NgoiLuon": true)", 30), c.heroX);
    // The quiet case puts the hero at -3, well within 8, so distance cannot be what spares him.
    if (c.loud) g().Len();
    runFrames(1);
    EXPECT_EQ(hero().ngaNgua, c.knocked);
  }
}

// With reaches {2, 4}: style 0 attacks within 1.5 of his eye, style 1 within 3.5; both blows reach 5.
TEST_F(GiantTest, EachStyleHasItsTriggerDistanceAndBothBlowsReachEntryOnePlusOne) {
  struct Case {
    int style;
    float gap;
    bool attacks;
  } cases[] = {{0, 1.4f, true}, {0, 1.6f, false}, {1, 3.4f, true}, {1, 3.6f, false}};
  const std::string fields = R"("NgoiLuon": true, "timeToNgoi": 0, "attackDistance": [2, 4], "attackingTime": [1, 1])";
  // Starts a fresh level and gives the giant two frames to wake, then stands the hero with the
  // near edge of his body, not his centre, `gap` to the left of the eye. Returns whether the giant
  // saw him.
  auto spotAt = [&](float gap, int style) {
    start(giant(fields, 30), -20);
    runFrames(2);
    const float eyeX = g().startPoint->position().x;
    standHero({eyeX - gap - kHeroHalfWidth, 0});
    g().attStyle = style;
    return spot(g(), 12);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(joinText("style ", c.style, ", gap ", c.gap));
    ASSERT_TRUE(spotAt(c.gap, c.style));
    runFrames(1);
    EXPECT_EQ(g().attacking, c.attacks);
    if (c.attacks) {
      EXPECT_EQ(g().anim->getInt("AttStyle"), c.style);
    }
  }
  // Entry one is 4, plus 1 makes 5. Xien() is called directly because neither gap would start an
  // attack by itself.
  for (const float gap : {4.9f, 5.1f}) {
    for (const int style : {0, 1}) {
      SCOPED_TRACE(joinText("blow at ", gap, ", style ", style));
      ASSERT_TRUE(spotAt(gap, style));
      g().attStyle = style;
      g().Xien();
      EXPECT_EQ(hero().isDieing, gap < 5);
    }
  }
}

TEST_F(GiantTest, AStarKillsOnlyOnARollOfZeroAndTheSwordTakesThreeAtMostEveryFourTenths) {
  start(giant(R"("NgoiLuon": true, "timeToNgoi": 0, "hp": 10)", 30), -20);
  runFrames(2);
  hub().crit = 100;
  soldierOf("G").send("Hit", Vec2{});
  EXPECT_TRUE(g().EnemyDead || g().hp == 9) << "the hub's crit does not apply";
  // The roll of zero cannot be ruled out, and the sword checks below need a living giant.
  if (g().EnemyDead) return;
  // The messages come at 0, 0.1, up to 0.5 s. Only those at 0 and 0.4 s count, which takes 9 to 6
  // and then to 3.
  for (int i = 0; i < 6; ++i) {
    soldierOf("G").send("DashOver");
    runSeconds(0.1);
  }
  EXPECT_EQ(g().hp, 9 - 3 * 2) << "two sword losses in half a second";
  soldierOf("G").send("MatHut", Vec2{-1, 1});
  soldierOf("G").send("BatRa");
  EXPECT_FALSE(g().matting);
  EXPECT_FALSE(g().vanging);
}

TEST_F(GiantTest, AGiantWithoutHisBarOrWithTooFewStylesIsALoadError) {
  for (const char* fields : {R"("hbar": null)", R"("attackDistance": [2])",
                             R"("attackDistance": [2, 3], "attackingTime": [1])"}) {
    SCOPED_TRACE(fields);
    EXPECT_FALSE(tryOpenObjects(giant(fields)));
    const std::string errors = takeErrors();
    EXPECT_THAT(errors, testing::HasSubstr("G/Soldier"));
    EXPECT_THAT(errors, testing::ContainsRegex("hbar|attackDistance|attackingTime"));
  }
}

}  // namespace
}  // namespace game
