// The ordinary and golden throwing stars, and their pool.
#include "tests/hero/combat_fixture.h"

namespace game {
namespace {

using Emitters = Ref<Emitter> EffectController::*;

// Throws stars at dummies lined up along x and judges them by the messages each dummy received, by
// how often emitters played, and by the position and state of the star itself.
class ThrowingStarTest : public CombatTest {
 protected:
  // Throws with the attack key and waits until the star has had time to reach x 12.
  void throwAndWait() {
    press(Key::S);
    runSeconds(0.5);
  }

  // FiGR is the right-hand golden star; its left-hand partner FiGL matters only where a test
  // checks that both are reset.
  FiTieuGolden& golden() { return *hero().FiGR; }
  // Launches the right golden star from just ahead of the hero, as a critical throw would.
  void launchGolden() {
    golden().object().setPosition({1, 1.4f, 0});
    golden().object().setActive(true);
  }
  // Counts the emitters that carry the shared emitter's object name, leaving out the shared one
  // itself by identity. The member pointer must not be null, because it is dereferenced at once.
  int copiesOf(Emitters emitter) {
    const Ref<Emitter> shared = board().*emitter;
    int copies = 0;
    for (const Ref<Emitter>& other : findAllByType<Emitter>())
      copies += other != shared && other->object().name() == shared->object().name();
    return copies;
  }
};

// Each of the 15 rows is thrown at twice, without and with Xuyen1. For "Enemy" with piercing,
// Target and Second get one Hit each and Third none, since Second is tagged "Su", which stops a
// star even then.
TEST_F(ThrowingStarTest, WhatAStarMeetsDecidesItsMessageItsPuffAndWhetherItStops) {
  const struct {
    const char* tag;
    bool sendsHit;
    Emitters puff;
    bool pierceable;
  } cases[] = {
      {"Wall", true, &EffectController::DatDa, false},
      {"Enemy", true, &EffectController::MauFiteu, true},
      {"EnemyBV", true, &EffectController::KhoiDen, true},
      {"LinhXuong", true, &EffectController::ManhXuongParticle, true},
      {"Thit", true, &EffectController::MauFiteu, false},
      {"Metal", true, &EffectController::TiaLua, false},
      {"Trap", true, &EffectController::TiaLua, false},
      {"TrapTranhBv", true, &EffectController::TiaLua, false},
      {"KhienSat", true, &EffectController::ManhGo, false},
      {"Wood", true, &EffectController::ManhGo, false},
      {"ThungGo", true, &EffectController::ManhThungGo, false},
      {"Su", true, &EffectController::ManhSu, false},
      {"Ong", true, &EffectController::MauXanh, false},
      {"PL", false, &EffectController::DatDa, false},
      {"", true, &EffectController::DatDa, false},
  };
  // One arena serves all the throws, so every round has to reset the tag, the received messages
  // and Xuyen1 for itself.
  arena(dummy("Target", 4) + "," + dummy("Second", 7, "Su") + "," + dummy("Third", 10, "Su"));
  for (const bool pierce : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << '"' << c.tag << "\" pierce " << pierce);
      object("Target").setTag(c.tag);
      for (const char* name : {"Target", "Second", "Third"}) component<CombatDummy>(name).received.clear();
      hub().Xuyen1 = pierce;
      const Ref<Emitter> puff = board().*c.puff;
      // Several rows share an emitter, such as TiaLua, so only a rise above the count taken before
      // the throw proves that this star played it.
      const int puffs = timesPlayed(puff);

      press(Key::S);
      ASSERT_TRUE(runUntil([&] { return timesPlayed(puff) > puffs; }, 0.3));
      // The puff appears half a unit before the target's centre at x 4, except for ThungGo, where
      // it sits on the centre. Going through std::string compares the text and not the pointers.
      const float puffX = c.tag == std::string("ThungGo") ? 4 : 3.5f;
      EXPECT_NEAR(puff->object().position().x, puffX, 0.01);
      EXPECT_EQ(got("Target", "Hit"), c.sendsHit ? 1 : 0);
      // Gives a piercing star time to go on to the dummies at 7 and 10 before their counts are
      // read.
      runSeconds(0.5);
      EXPECT_EQ(got("Second", "Hit"), pierce && c.pierceable ? 1 : 0);
      EXPECT_EQ(got("Third", "Hit"), 0);
    }
  }
}

// One step would carry the star past both dummies, so testing for overlap only where a step ends
// would miss them. The nearer one must take the hit and shield the other.
TEST_F(ThrowingStarTest, EvenAtTheHighestSpeedAStarStopsAtAThinTarget) {
  arena(dummy("Target", 20, "Enemy") + "," + dummy("Behind", 21, "Enemy"));
  object("Target").get<BoxShape>()->setSize({0.05f, 1.8f});
  // Every right star is sped up, so it does not matter which one the pool hands out.
  for (const Ref<Object>& right : pool().FiR) right->get<FiTieu>()->maxSpeed = 4000;  // 80 units a step.
  throwAndWait();
  EXPECT_EQ(got("Target", "Hit"), 1);
  EXPECT_EQ(got("Behind", "Hit"), 0);
}

TEST_F(ThrowingStarTest, AStarGoesOffAtTheEdgeOfTheViewOrAfterThreeSeconds) {
  for (const auto& [speed, byTheEdge] : {std::pair{24.f, true}, {2.f, false}}) {
    // A new arena for each speed also brings a new pool, whose first right star is Right0, so the
    // reference has to be fetched after this call.
    arena();
    runSeconds(2);  // The camera settles.
    Object& flying = star("Right0");
    flying.get<FiTieu>()->maxSpeed = speed;
    const float thrown = now();
    press(Key::S);
    ASSERT_TRUE(flying.active());
    // The limit of 4 s leaves room for the full three seconds of life.
    ASSERT_TRUE(runUntil([&] { return !flying.active(); }, 4));
    const float fromCamera = flying.position().x - hero().proCam->object().position().x;
    if (byTheEdge) {
      // The edge is noticed only after a step has crossed it, so at speed 24 the star may end up
      // to 24 * 0.02 = 0.48 beyond 25.
      EXPECT_THAT(fromCamera, testing::AllOf(testing::Gt(25), testing::Le(25 + speed * 0.02f)));
      EXPECT_LT(now() - thrown, 3);
    } else {
      // At speed 2 the star covers about 6 units in its three seconds, so its age must end the
      // flight well inside the view.
      EXPECT_LT(fromCamera, 25);
      EXPECT_NEAR(now() - thrown, 3, 0.06);
    }
  }
}

TEST_F(ThrowingStarTest, ARelaunchMovesTheStarBackButKeepsItsFlight) {
  arena(dummy("Target", 5) + "," + dummy("Behind", 12));
  hub().Xuyen1 = true;
  // With a single star in the pool, the second throw has to take the one that is still in flight.
  pool().FiR.resize(1);
  FiTieu& only = *star("Right0").get<FiTieu>();
  press(Key::S);
  ASSERT_TRUE(runUntil([&] { return got("Target", "Hit") == 1; }, 0.5));
  const float lifeEnds = only.timeToLife;
  ASSERT_TRUE(runUntil([&] { return hero().canFi; }, 0.5));
  // If the star had already gone off, the next throw would be an ordinary launch and the checks
  // below would prove nothing.
  ASSERT_TRUE(only.object().active());

  press(Key::S);
  EXPECT_NEAR(only.object().position().x, hero().FiPos->position().x, 0.5);
  EXPECT_EQ(only.timeToLife, lifeEnds);
  // The remembered target survives the relaunch, which is why the star passes Target a second time
  // without another Hit.
  EXPECT_EQ(only.target.get(), &object("Target"));
  runSeconds(0.6);
  EXPECT_EQ(got("Target", "Hit"), 1) << "it went through the enemy it had pierced";
  EXPECT_EQ(got("Behind", "Hit"), 1);
}

TEST_F(ThrowingStarTest, AnEmptyPoolThrowsNothing) {
  arena(dummy("Target", 5));
  pool().FiR.clear();
  press(Key::S);
  // The throw is used up even though no star leaves.
  EXPECT_FALSE(hero().canFi);
  runSeconds(0.5);
  EXPECT_EQ(got("Target", "Hit"), 0);
  EXPECT_EQ(pool().r, 0);
}

TEST_F(ThrowingStarTest, ThePoolHandsOutItsStarsInTurn) {
  arena();
  // A braced list evaluates its calls from left to right, so the order of the handed stars is well
  // defined. The fifth right star wraps round to Right0, and the left side keeps its own turn.
  const std::vector<Ref<Object>> handed{pool().GetFiR(), pool().GetFiR(), pool().GetFiR(),
                                        pool().GetFiR(), pool().GetFiR(), pool().GetFiL()};
  EXPECT_EQ(handed[0].get(), &star("Right0"));
  EXPECT_EQ(handed[3].get(), &star("Right3"));
  EXPECT_EQ(handed[4].get(), &star("Right0"));
  EXPECT_EQ(handed[5].get(), &star("Left0"));
}

TEST_F(ThrowingStarTest, TheGoldenStarFinishesItsTargetInThreeStyles) {
  const struct {
    int style;  // 0 for none handed over.
    const char* message;
    Emitters burst;
  } cases[] = {
      {0, "DashOver", nullptr},
      {1, "DashOver", &EffectController::KiemToePhaiParticle},
      {2, "HitFiDao", &EffectController::KiemCamPhaiParticle},
      {3, "HitFiDao", &EffectController::KiemCamPhaiParticle},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style);
    arena(dummy("Target", 6));
    if (c.style) golden().SetTarget(object("Target"), object("Target/Head"), c.style);
    // The left star never flies here. It is given a target by hand so that the last check has
    // something to see cleared.
    hero().FiGL->target = object("Target/Body");
    launchGolden();
    ASSERT_TRUE(runUntil([&] { return !golden().object().active(); }, 1));
    EXPECT_EQ(got("Target", c.message), 1);
    // The sum rules out a second message of another kind as well as a repeat.
    EXPECT_EQ(got("Target", "Hit") + got("Target", "HitFiDao") + got("Target", "DashOver"), 1);
    // Style 0 has no burst, and its null member pointer must not reach copiesOf.
    if (c.burst) {
      EXPECT_EQ(copiesOf(c.burst), 1);
    }
    EXPECT_FALSE(golden().target);
    EXPECT_FALSE(hero().FiGL->target) << "both golden stars start clean";
  }
}

TEST_F(ThrowingStarTest, AnEnemyInFrontOfTheGoldenStarsTargetHoldsItUp) {
  arena(dummy("Near", 4) + "," + dummy("Far", 8));
  golden().SetTarget(object("Far"), object("Far/Body"), 2);
  launchGolden();
  ASSERT_TRUE(runUntil([&] { return got("Near", "HitFiDao") > 0; }, 0.5));
  const Vec3 held = golden().object().position();
  runFrames(5);
  // The wait ended at the first message, and five more frames bring it to 6, so a blocked star
  // strikes once in each frame while it stays in place.
  EXPECT_EQ(got("Near", "HitFiDao"), 6);
  EXPECT_EQ(golden().object().position(), held);

  // Once nothing blocks the way, the same star resumes and finishes Far with style 2's message.
  object("Near").setActive(false);
  ASSERT_TRUE(runUntil([&] { return !golden().object().active(); }, 1));
  EXPECT_EQ(got("Far", "HitFiDao"), 1);
}

TEST_F(ThrowingStarTest, AGoldenStarWhoseTargetIsGoneFliesOnStraight) {
  arena(dummy("Doomed", 6) + "," + dummy("Next", 10));
  golden().SetTarget(object("Doomed"), object("Doomed/Head"), 3);
  launchGolden();
  // A few frames of flight towards the head come first, so that the target is lost on the way.
  runFrames(3);
  object("Doomed").destroy();
  // The height is read one frame after the loss, when the star no longer has a target to steer by.
  runFrames(1);
  const float height = golden().object().position().y;
  ASSERT_TRUE(runUntil([&] { return !golden().object().active(); }, 1));
  // Style 3 would send HitFiDao to its own target. Whoever the star meets after losing it gets
  // DashOver, as with style 0.
  EXPECT_EQ(got("Next", "DashOver"), 1);
  EXPECT_EQ(golden().object().position().y, height);
}

TEST_F(ThrowingStarTest, APoolWithAStarThatIsNoStarIsAnError) {
  EXPECT_FALSE(tryOpenObjects(R"({"name": "Pool", "components": {"FiTieuPool": {
      "FiL": ["Pebble"], "CritFiL": "Pebble", "CritFiR": "Pebble"}}, "children": [{"name": "Pebble"}]})"));
  // The error has to name the owning object, the list, the index in it and the offending entry.
  EXPECT_THAT(takeErrors(),
              testing::AllOf(testing::HasSubstr("Pool"), testing::HasSubstr("\"FiL\" 0 (Pebble)")));
}

}  // namespace
}  // namespace game
