// The bomb thrower: the speed search, the zone on both facings, the throw tests, the lob that lands on
// the hero, his hits, his death and its timers.
#include "enemies/common/enemy_kit.h"
#include "enemies/common/old_guard_kit.h"
#include "enemies/soldiers/linh_nem_bom.h"
#include "level/boom.h"
#include "tests/enemies/soldier_test.h"

namespace game {
namespace {

// start() places the thrower and the hero, and begin() then brings the camera to him. A test that
// moves the hero afterwards has to call catchUp() again.
class BombThrowerTest : public SoldierTest {
 protected:
  // A thrower on his post at x, facing left (or right), the far end of his zone `reach` in front.
  static std::string thrower(const std::string& name, float x, bool right = false, float reach = 14,
                             const std::string& fields = "", float y = 0) {
    // The facing picks the template and the sign of the far end, which is relative to the post:
    // with a reach of 14, a right-facing thrower at 20 ends his zone at 34, a left-facing one at 0
    // ends it at -14.
    return joinText(R"({"name": ")", name, R"(", "template": "enemies/bomb_thrower)", right ? "_right" : "",
                    R"(", "position": [)", x, ", ", y, R"(], "overrides": {"OutL": {"position": [)",
                    right ? reach : -reach, R"(, 0]}, "Soldier": {"components": {"LinhNemBom": {)", fields, "}}}}}");
  }
  // The camera catches up with the hero at once: he was dropped in from high above.
  void begin(const std::string& objects, float heroX) {
    start(objects, heroX);
    catchUp();
  }
  void catchUp() { hero().proCam->object().setPosition(Vec3(heroAt())); }
  LinhNemBom& nem(const std::string& name) { return component<LinhNemBom>(name + "/Soldier"); }
  // A bomb already marked for destruction is not counted, even if it is still in the object list.
  // The Refs returned turn false once their bomb is gone, so callers can watch one through its
  // flight.
  static std::vector<Ref<Object>> bombs() {
    std::vector<Ref<Object>> found;
    for (const auto& o : topObjects())
      if (o->name() == "Bomb" && !o->beingDestroyed()) found.push_back(*o);
    return found;
  }
};

TEST(LobSpeedTest, TheSearchStopsAtTheFirstSpeedThatReachesTheHeroOrTheFarEndAndCapsAt12) {
  struct Case {
    const char* what;
    float from, far, hero;
    bool left;
    float perSpeed;  // The stand-in predictor: the landing x moves this far per unit of speed.
    float speed;
    int predictions;
  };
  // Speeds rise in steps of 0.5. In the first case the landing is 10 - 2s, which reaches the hero
  // at 4 when s is 3, after 6 predictions. With the hero at -5 the far end at 0 stops the search
  // at 5. At 0.5 a unit nothing is reached, and the 24th prediction ends it at 12.
  for (const Case& c : {Case{"left, reaches the hero", 10, 0, 4, true, 2, 3, 6},
                        Case{"left, the far end first", 10, 0, -5, true, 2, 5, 10},
                        Case{"left, nothing reaches", 10, -100, -50, true, 0.5f, 12, 24},
                        Case{"left, launched past the far end", 0, 0, -5, true, 2, 0, 0},
                        Case{"left, the hero behind", 10, 0, 11, true, 2, 0, 0},
                        Case{"right, reaches the hero", 0, 20, 7, false, 2, 3.5f, 7},
                        Case{"right, the far end first", 0, 5, 30, false, 2, 2.5f, 5},
                        Case{"right, the hero behind", 0, 20, -1, false, 2, 0, 0}}) {
    int predictions = 0;
    // The count shows that the search begins at 0.5 and makes no prediction at all for a hero
    // behind or a launch at the far end; the speed is then 0.
    const float speed = kit::lobSpeed(c.from, c.far, c.hero, c.left, 12, 0.5f, [&](float s) {
      ++predictions;
      return c.from + (c.left ? -1 : 1) * c.perSpeed * s;
    });
    EXPECT_FLOAT_EQ(speed, c.speed) << c.what;
    EXPECT_EQ(predictions, c.predictions) << c.what;
  }
}

TEST_F(BombThrowerTest, TheZoneBeginsOneInFrontOfTheLaunchPointOnBothFacingsAndEndsAtTheFarEnd) {
  // The hero at -20 is outside both zones: past the left one's end at -14, and behind the
  // right-facing thrower.
  begin(thrower("L", 0) + "," + thrower("R", 20, true), -20);
  const LinhNemBom& left = nem("L");
  const LinhNemBom& right = nem("R");
  const float aL = left.startPoint->position().x, aR = right.startPoint->position().x;
  ASSERT_FLOAT_EQ(left.xMax, -14);
  ASSERT_FLOAT_EQ(right.xMax, 34);
  struct Case {
    const LinhNemBom& who;
    float x;
    bool in;
  };
  // Each edge is probed 0.01 to either side. The near edge is one unit in front of the launch
  // point, which is read from the placed object because it is not the post's own x; points behind
  // the launch point are outside as well.
  for (const Case& c : {Case{left, aL - 1.01f, true}, Case{left, aL - 0.99f, false}, Case{left, aL + 0.5f, false},
                        Case{left, -13.99f, true}, Case{left, -14.01f, false}, Case{right, aR + 1.01f, true},
                        Case{right, aR + 0.99f, false}, Case{right, aR - 0.5f, false}, Case{right, 33.99f, true},
                        Case{right, 34.01f, false}}) {
    EXPECT_EQ(c.who.inZone({c.x, kStandingY}), c.in) << (c.who.nhinTrai ? "left " : "right ") << c.x;
  }
}

TEST_F(BombThrowerTest, AHeroLevelWithOrBelowTheThrowerIsTargetedAndOneUnitAboveNever) {
  struct Case {
    float ground;
    bool throws;
  };
  // The two middle heights bracket the limit, so a hero slightly higher than the thrower, at 0.85,
  // still counts as level.
  for (const Case& c : {Case{0, true}, Case{0.85f, true}, Case{1.05f, false}, Case{3, false}}) {
    begin(thrower("T", 0, false, 14, R"("nemDelay": 0.5)") + "," + block("Step", {-9, c.ground - 1, 4, 1}), -20);
    standHero({-7, c.ground});
    catchUp();
    // This is longer than nemDelay, so a throw is due by now and a nemTime still at 0 means that
    // he refused.
    runSeconds(0.6);

    EXPECT_EQ(nem("T").nemTime > 0, c.throws) << "hero at " << heroAt().y << ", thrower at "
                                              << object("T/Soldier").position().y;
  }
}

TEST_F(BombThrowerTest, TheBombLandsOnTheHeroAtTheLeastSpeedThatReachesHim) {
  for (const bool right : {false, true}) {
    const float heroX = right ? 9 : -9;
    begin(thrower("T", 0, right, 14, R"("nemDelay": 0.5)"), heroX);
    ASSERT_TRUE(runUntil([&] { return !bombs().empty(); }, 2)) << right;
    const Ref<Object> bomb = bombs().front();
    // Read as soon as the bomb appears, because a later throw, due after another 0.5 s, may choose
    // a new speed.
    const float force = nem("T").force;
    EXPECT_GT(force, 0);
    EXPECT_LE(force, LinhNemBom::kMostForce);
    const LinhNemBom& t = nem("T");
    // Multiplying by side makes a positive distance mean beyond the hero on both facings, so one
    // set of checks serves left and right.
    const float side = right ? 1 : -1;
    auto landsAt = [&](float speed) {
      // The divisor differs by facing. The prediction here must use the same one as the throw, or
      // the speed would be judged against another curve.
      const Vec2 gravity = worldGravity() / (right ? LinhNemBom::kGravityDivisorRight : LinhNemBom::kGravityDivisorLeft);
      return t.tp->predict(t.startPoint->position().xy(), t.startPoint->right().xy() * speed, gravity).point.x;
    };
    EXPECT_GE(side * (landsAt(force) - heroAt().x), 0) << "it reaches him";
    // 0.5 is one step of the speed search, so falling short here proves that the search stopped at
    // the first speed that was enough.
    EXPECT_LT(side * (landsAt(force - 0.5f) - heroAt().x), 0) << "nothing slower does";
    // The loop also ends when the bomb is gone, so its position is never read through a dead Ref;
    // the check that follows then fails with a clear message.
    for (int frame = 0; frame < 400 && bomb && bomb->position().y > 0.45f; ++frame) runFrames(1);
    ASSERT_TRUE(bomb) << "it lands before its fuse";
    // It passes through him and comes down on him or just beyond, inside its blast; it touches the
    // ground a little before its centre would.
    const float beyond = side * (bomb->position().x - heroX);
    EXPECT_GT(beyond, -0.5f) << (right ? "right" : "left");
    EXPECT_LT(beyond, bomb->get<Boom>()->ExplorRadius) << (right ? "right" : "left");
    EXPECT_EQ(nem("T").tp->iterations, 75);
  }
}

TEST_F(BombThrowerTest, ThrowsComeNemDelayApartEachWithItsCryAndNoneAtADisguisedHero) {
  begin(thrower("T", 0, false, 14, R"("nemDelay": 1.5, "quaBomTrai": "template:enemies/dud_bomb")"), -8);
  LinhNemBom& t = nem("T");
  ASSERT_TRUE(runUntil([&] { return bombs().size() == 1; }, 2));
  const float first = t.nemTime;
  ASSERT_TRUE(t.audioS);
  EXPECT_TRUE(t.thankinh) << "always crazed";
  // Counted after the first throw, so a higher number can only come from a later one.
  const int cries = t.audioS->timesPlayed;
  ASSERT_TRUE(runUntil([&] { return t.nemTime > first; }, 3));
  EXPECT_GT(t.nemTime - first, 1.5f);
  // The cry is waited for instead of read at once, which allows it to start some frames after
  // nemTime changes.
  ASSERT_TRUE(runUntil([&] { return t.audioS->timesPlayed > cries; }, 2)) << "the cry at every throw";

  hero().isTransing = true;
  hero().tgtrans = now() + 100;  // A form that lasts.
  const float last = t.nemTime;
  // Two full delays pass, so a throw would have been due had the disguise not held him back.
  runSeconds(3);
  EXPECT_EQ(t.nemTime, last);
  ASSERT_TRUE(t.matCheo);
  EXPECT_TRUE(t.matCheo->active());
  hero().isTransing = false;
  // That throw has been overdue since, so a single frame after the disguise ends is enough for it.
  runFrames(1);
  EXPECT_FALSE(t.matCheo->active());
  EXPECT_GT(t.nemTime, last);
}

TEST_F(BombThrowerTest, ASwordKillBeheadsHimResetsTheDashAndLeavesAPoolAndABodyThatGoOnTheirOwn) {
  // The long delay and the distant hero keep bombs out of this test.
  begin(thrower("T", 0, false, 14, R"("nemDelay": 100)"), -30);
  LinhNemBom& t = nem("T");
  const int dashes = hero().dashOk;
  soldierOf("T").send("DashOver");
  EXPECT_TRUE(t.EnemyDead);
  EXPECT_TRUE(t.chetdash);
  EXPECT_FALSE(t.head->active());
  EXPECT_EQ(hero().dashOk, dashes + 1);
  ASSERT_TRUE(t.maufun);
  EXPECT_TRUE(t.maufun->active());
  EXPECT_FALSE(soldierOf("T").get<BoxShape>()->enabled());

  kit::blast(soldierOf("T").position().xy(), 2);
  EXPECT_TRUE(findByName("T")->find("Soldier")) << "a blast on his corpse does nothing";
  // The pool is gone after 10.1 s while the body is still there; the body goes before 20.1 s. The
  // post "T" outlives its soldier, which is why the checks look for the child and not for the
  // post.
  runSeconds(10.1);
  EXPECT_FALSE(findByName("BloodPool"));
  EXPECT_TRUE(findByName("T")->find("Soldier"));
  runSeconds(10);
  EXPECT_FALSE(findByName("T")->find("Soldier"));
}

TEST_F(BombThrowerTest, AStarTakesOneHitPointAndABlastKillsHimAtOnceWithGore) {
  begin(thrower("T", 0, false, 14, R"("hp": 2, "nemDelay": 100)"), -30);
  // With the threshold at -1 no roll is critical, so the hit takes exactly one of his two points.
  hub().crit = -1;
  soldierOf("T").send("Hit", Vec2{});
  EXPECT_EQ(nem("T").hp, 1);
  EXPECT_FALSE(nem("T").EnemyDead);
  kit::blast(soldierOf("T").position().xy(), 2);
  // One frame is enough for the removal, whereas the body left by a sword kill stays for more than
  // 10 s.
  runFrames(1);
  EXPECT_FALSE(findByName("T")->find("Soldier")) << "removed at once";
}

}  // namespace
}  // namespace game
