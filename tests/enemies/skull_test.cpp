// The flying skull: the search and the chase at its own speed, giving up and flying home, the
// disguised hero, the poison on touch with its cool-down, stars, the sword and the facing.
#include <cmath>

#include "core/hud_text.h"
#include "enemies/common/enemy_kit.h"
#include "enemies/soldiers/linh_skull.h"
#include "tests/support/level_test.h"

namespace game {
namespace {

using State = LinhSkull::AI_state;

class SkullTest : public LevelTest {
 protected:
  static constexpr Vec2 kHome{0, 3};

  // A skull hovering at home with a reach of 4 and a base speed of 2; the hero far to the left.
  LinhSkull& nest(const std::string& fields = "") {
    playLevel(joinText(R"({"name": "S", "template": "enemies/skull", "position": [)", kHome.x, ", ", kHome.y,
                       R"(], "components": {"LinhSkull": {"attackDistance": 4, "flySpeed": 2)",
                       fields.empty() ? "" : ", " + fields, "}}}"));
    standHero({-20, 0});
    return component<LinhSkull>("S");
  }
  static bool gone(const Ref<Object>& o) { return !o || o->beingDestroyed(); }
  Vec2 skullAt() { return object("S").position().xy(); }
  // Puts the hero on the floor where his centre is `d` from the skull's home.
  void heroAtDistance(float d) {
    const float dy = kHome.y - kStandingY;
    standHero({kHome.x - std::sqrt(d * d - dy * dy), 0});
  }
};

TEST_F(SkullTest, ItChasesAHeroWithinReachAtItsOwnSpeedAndGivesUpBeyondHalfAUnitMore) {
  LinhSkull& s = nest();
  EXPECT_GE(s.flySpeed, 1.5f);
  EXPECT_LE(s.flySpeed, 2.5f);
  EXPECT_EQ(s.state, State::Idle);
  EXPECT_TRUE(s.animator->getBool("Idle"));
  hero().tgbv = now() + 100;  // Its touch does him no harm here.
  heroAtDistance(3.9f);
  runFrames(1);
  ASSERT_EQ(s.state, State::FlyToPlayer);
  EXPECT_FALSE(s.animator->getBool("Idle"));
  const Vec2 before = skullAt();
  runFrames(1);
  EXPECT_NEAR((skullAt() - before).length(), s.flySpeed * kStepTime, 1e-4);
  EXPECT_LT((skullAt() - heroAt()).length(), (before - heroAt()).length());

  // The chase measures from where the skull is: half a unit beyond the reach it holds on, then gives up.
  const float from = (skullAt() - heroAt()).length();
  object("S").setPosition(Vec3(heroAt() + (skullAt() - heroAt()) * (4.45f / from)));
  runFrames(1);
  EXPECT_EQ(s.state, State::FlyToPlayer);
  object("S").setPosition(Vec3(heroAt() + (skullAt() - heroAt()) * (4.6f / (skullAt() - heroAt()).length())));
  runFrames(1);
  EXPECT_EQ(s.state, State::FlyToSpawn);
  standHero({-20, 0});
  ASSERT_TRUE(runUntil([&] { return s.state == State::Idle; }, 5));
  EXPECT_THAT(skullAt(), IsNear(kHome, 0.1));
  EXPECT_TRUE(s.animator->getBool("Idle"));
}

TEST_F(SkullTest, ADisguisedHeroSendsItHomeAndWithinReachItDriftsHomeMovingEverySecondFrame) {
  LinhSkull& s = nest();
  hero().tgbv = now() + 100;
  heroAtDistance(3.5f);
  runFrames(3);
  ASSERT_EQ(s.state, State::FlyToPlayer);
  hero().isTransing = true;
  hero().tgtrans = now() + 100;  // A form that lasts.
  int moves = 0;
  for (int frame = 0; frame < 10; ++frame) {
    const Vec2 before = skullAt();
    runFrames(1);
    if ((skullAt() - before).length() > 1e-5) ++moves;
  }
  EXPECT_EQ(moves, 5);
  EXPECT_LT((skullAt() - kHome).length(), 3.5f);
}

TEST_F(SkullTest, ItsTouchPoisonsTheHeroAndWhileHeStaysTheNextTryComesOneSecondLater) {
  LinhSkull& s = nest();
  hero().tgbv = now() + 100;
  heroAtDistance(3);
  ASSERT_TRUE(runUntil([&] { return s.attackerTime > 0; }, 3)) << "it reached him";
  EXPECT_FALSE(hero().isDieing) << "shielded";
  hero().tgbv = now() - 1;  // The shield is gone.
  runFrames(1);
  ASSERT_FALSE(hero().BVed);
  runSeconds(0.8);
  EXPECT_FALSE(hero().isDieing) << "not before the second";
  ASSERT_TRUE(runUntil([&] { return hero().isDieing; }, 0.4));
}

TEST_F(SkullTest, AStarKillsOnACriticalDrawEvenWithCritZeroElseTakesOneHealthAndTheDeathComesNextFrame) {
  LinhSkull& s = nest(R"("currentHealth": 100000)");
  hub().crit = 0;
  const int labels = hub().HUDCrit->c;
  const Ref<Object> skull = object("S");
  for (int stars = 0; stars < 5000 && !gone(skull); ++stars) skull->send("Hit", Vec2{});
  EXPECT_TRUE(gone(skull)) << "on a draw of 0, 1 in 99";
  EXPECT_GT(s.currentHealth, 90000);
  EXPECT_NE(hub().HUDCrit->c, labels) << "the critical label";

  LinhSkull& t = nest(R"("currentHealth": 2)");
  hub().crit = -1;
  const Ref<Object> second = object("S");
  second->send("Hit", Vec2{});
  second->send("Hit", Vec2{});
  EXPECT_EQ(t.currentHealth, 0);
  EXPECT_FALSE(gone(second));
  runFrames(1);
  EXPECT_TRUE(gone(second)) << "dies in the next frame";
}

TEST_F(SkullTest, TheSwordKillsItAndCountsForTheDashButBlastsAndJarsDoNothing) {
  nest();
  object("S").send("Exp", Vec3(kHome));
  object("S").send("Hit2");
  kit::blast(kHome, 2);
  runFrames(1);
  ASSERT_FALSE(object("S").beingDestroyed());
  const int dashes = hero().dashOk;
  const Ref<Object> skull = object("S");
  skull->send("DashOver");
  EXPECT_TRUE(gone(skull));
  EXPECT_EQ(hero().dashOk, dashes + 1);
}

TEST_F(SkullTest, HoveringItFacesTheWorldPointOneReturningItsHomeChasingItsTarget) {
  LinhSkull& s = nest();
  auto facesLeft = [&] { return object("S").localScale().x > 0; };
  EXPECT_FALSE(facesLeft()) << "at x 0 the point x = 1 lies to its right";
  object("S").setPosition({3, 3, 0});
  s.spawnPosition = {3, 3, 0};
  runFrames(1);
  EXPECT_TRUE(facesLeft()) << "at x 3 the point x = 1 lies to its left";
  s.state = State::FlyToSpawn;
  s.spawnPosition = {6, 3, 0};
  runFrames(1);
  EXPECT_FALSE(facesLeft()) << "home lies to its right";
  EXPECT_EQ(std::abs(object("S").localScale().x), 1);
  hero().tgbv = now() + 100;
  s.spawnPosition = Vec3(kHome);
  heroAtDistance(3.5f);
  ASSERT_TRUE(runUntil([&] { return s.state == State::FlyToPlayer; }, 3));
  runFrames(1);
  EXPECT_EQ(facesLeft(), heroAt().x <= object("S").position().x);
}

}  // namespace
}  // namespace game
