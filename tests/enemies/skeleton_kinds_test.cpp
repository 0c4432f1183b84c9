// What sets the skeleton kinds apart: their window margins, the shield bounces, the archer's shot and the
// contact-stab skeleton's sweep, cry and sight.
#include "core/main_events_log.h"
#include "enemies/common/enemy_kit.h"
#include "level/spam_dan_mui_ten.h"
#include "tests/enemies/skeleton_test.h"

namespace game {
namespace {

// Adds nothing to its base; GoogleTest names a suite after its fixture class, so this keeps these
// tests in a suite of their own.
class SkeletonKindsTest : public SkeletonTest {};

// How far a push of 600 carries a skeleton in one world step.
constexpr float kOneStep = 600 * kStepTime * kStepTime;

// The window of width 6 recentred at x on limits -8 and 8, or one of 7.5 on -4 and 4, where it cannot
// keep its width; the soldier's reference rows come first.
TEST_F(SkeletonKindsTest, EachKindRecentresItsWindowWithItsOwnMarginsLikeTheSoldiers) {
  // The order matters: the loop below gets the skeleton's Kind by subtracting 1 from this value,
  // so the four kinds must stand here in the order of Kind, after Soldier.
  enum class Who { Soldier, Swordsman, Shielded, Archer, Stabber };
  struct Case {
    Who who;
    Territory land;
    float centre, left, right;
  };
  const Territory wide{}, tight{.outL = -4, .inL = -3.75f, .inR = 3.75f, .outR = 4};
  using enum Who;
  // For the swordsman, centre -6 would give -9 to -3; he keeps 1.5 from the limit at -8, so the
  // window slides to -6.5 and -0.5. The shielded one and the stabber keep 1 and get -7 and -1. On
  // the tight land the width gives way: 3.5 leaves a margin of 0.5, and 3 a margin of 1. The
  // archer's window stays as placed.
  const Case cases[] = {
      {Soldier, wide, -6, -6.5f, -0.5f},  {Soldier, wide, 6, 0.5f, 6.5f},    {Soldier, tight, 0, -3.5f, 3.5f},
      {Swordsman, wide, -6, -6.5f, -0.5f}, {Swordsman, wide, 6, 0.5f, 6.5f}, {Swordsman, tight, 0, -3.5f, 3.5f},
      {Swordsman, wide, 1, -2, 4},         {Shielded, wide, -6, -7, -1},     {Shielded, wide, 6, 1, 7},
      {Shielded, tight, 0, -3, 3},         {Stabber, wide, -6, -7, -1},      {Stabber, wide, 6, 1, 7},
      {Stabber, tight, 0, -3.5f, 3.5f},    {Archer, wide, -6, -3, 3},        {Archer, tight, 0, -3.75f, 3.75f},
  };
  for (const Case& c : cases) {
    const std::string what = joinText("kind ", static_cast<int>(c.who), ", limits ", c.land.outL, "..", c.land.outR,
                                      ", centre ", c.centre);
    if (c.who == Soldier)
      start(statue("A", 0, R"("watchDistance": 0)", c.land), -20);
    else
      start(standing("A", static_cast<Kind>(static_cast<int>(c.who) - 1), 0, R"("watchDistance": 0)", c.land), -20);
    // A bare object serves as the target, so the centre is exact and neither the hero nor a
    // sighting takes part.
    Object& mark = createObject("Mark");
    mark.setPosition({c.centre, 0, 0});
    switch (c.who) {
      case Soldier: linh("A").SetupTarget(mark); break;
      case Swordsman: swordsman("A").SetupTarget(mark); break;
      case Shielded: shielded("A").SetupTarget(mark); break;
      case Archer: archer("A").SetupTarget(mark); break;
      case Stabber: stabber("A").SetupTarget(mark); break;
    }
    EXPECT_FLOAT_EQ(object("A/InL").position().x, c.left) << what;
    EXPECT_FLOAT_EQ(object("A/InR").position().x, c.right) << what;
  }
}

// The shielded skeleton: held 0.8 s, pushed only from inside 0.5 of both limits and beyond 3 of the
// rear one, and kept 0.5 inside the limits in every step.
TEST_F(SkeletonKindsTest, TheShieldedSkeletonsFlingIsClampedInTheStepAndLasts08Seconds) {
  struct Case {
    const char* what;
    Territory land;
    bool pushed;
  };
  // He faces left, so the limit behind him is outR. From 0, a distance of 4 is beyond the required
  // 3 and he is pushed, 2 is not, and with outR at 0.4 he already stands within 0.5 of it. All
  // three count as flung.
  for (const Case& c : {Case{"room behind", {.inL = -3, .inR = 1, .outR = 4}, true},
                        Case{"less than 3 from the limit behind", {.inL = -3, .inR = 1, .outR = 2}, false},
                        Case{"within 0.5 of it", {.inL = -3, .inR = 0.2f, .outR = 0.4f}, false}}) {
    start(standing("A", Kind::Shielded, 0, R"("watchDistance": 0, "loaiLinh": "CoKhien", "BatForce": 600)", c.land),
          -5);
    LinhXuongKG& a = shielded("A");
    ASSERT_FALSE(kit::facesRight(*a.MySpriteOBJ)) << c.what;
    const float x0 = xOf("A");
    skeletonOf("A").send("BatRa");
    const float blow = now();
    float farthest = x0;
    // Stops at 0.75 s, just short of the 0.8 s hold, and checks the flag after each frame so that
    // even a short gap fails. The 0.1 s after the loop then pass the end.
    while (now() < blow + 0.75f) {
      runFrames(1);
      ASSERT_TRUE(a.vanging) << c.what << " at " << now() - blow;
      farthest = std::max(farthest, skeletonOf("A").position().x);
      // The clamp runs in the step; the world step after it carries him at most one step on.
      EXPECT_LE(skeletonOf("A").position().x, std::max(x0, c.land.outR - 0.5f) + kOneStep)
          << c.what;
    }
    EXPECT_EQ(farthest > x0 + 0.1f, c.pushed) << c.what;
    runSeconds(0.1);
    EXPECT_FALSE(a.vanging) << c.what << ": over 0.8 s after the blow";
    if (c.pushed) {
      // With outR at 4 he comes to rest at 3.5, give or take one step of 600 * 0.02 * 0.02 = 0.24.
      EXPECT_NEAR(skeletonOf("A").position().x, c.land.outR - 0.5f, kOneStep) << c.what;
    }
  }
}

TEST_F(SkeletonKindsTest, ASecondBlowExtendsTheShieldedFlingButNotTheSwordsmans) {
  struct Case {
    Kind kind;
    float secondBlow, stillFlungAt, overAt;
  };
  // For the shielded one a blow at 0.5 s restarts the 0.8 s, so the fling ends at 1.3 s, between
  // the two checks at 1.2 and 1.4. The swordsman's first fling ends by 0.65 s in spite of the blow
  // at 0.3 s.
  for (const Case& c : {Case{Kind::Shielded, 0.5f, 1.2f, 1.4f}, Case{Kind::Swordsman, 0.3f, 0.5f, 0.65f}}) {
    // The swordsman gets "CoKhien" as well, because without it he does not react to BatRa and
    // there would be no fling to time. The small force keeps both near their starting place.
    start(standing("A", c.kind, 0, R"("watchDistance": 0, "loaiLinh": "CoKhien", "BatForce": 10)"), -5);
    const float blow = now();
    skeletonOf("A").send("BatRa");
    runSeconds(c.secondBlow);
    skeletonOf("A").send("BatRa");
    auto flung = [&] { return c.kind == Kind::Shielded ? shielded("A").vanging : swordsman("A").vanging; };
    // Each wait is measured from the first blow, so the rounding of earlier waits to whole frames
    // does not add up.
    runSeconds(c.stillFlungAt - (now() - blow));
    EXPECT_TRUE(flung()) << static_cast<int>(c.kind);
    runSeconds(c.overAt - (now() - blow));
    EXPECT_FALSE(flung()) << static_cast<int>(c.kind);
  }
}

TEST_F(SkeletonKindsTest, TheShieldedFlingRunsOnWhenHeDiesAndHoldsTheRemainsInside) {
  start(standing("A", Kind::Shielded, 0, R"("watchDistance": 0, "loaiLinh": "CoKhien", "BatForce": 3000)",
                 {.inL = -3, .inR = 1, .outR = 3.6f}),
        -5);
  skeletonOf("A").send("BatRa");
  runSeconds(0.1);
  // Kills him in the middle of the fling, 0.1 s after the blow. The shield goes off at once, but
  // the fling keeps its own clock, and only at 0.9 s is it sure to be over.
  skeletonOf("A").send("Exp", Vec3{-2, 1, 0});
  EXPECT_TRUE(shielded("A").vanging);
  EXPECT_FALSE(shielded("A").KhienColl->enabled());
  runSeconds(0.5);
  // The clamp stands at 3.6 - 0.5 = 3.1, and one world step at this force adds at most 3000 * 0.02
  // * 0.02 = 1.2.
  EXPECT_LE(xOf("A"), 3.1f + 3000 * kStepTime * kStepTime);
  runSeconds(0.3);
  EXPECT_FALSE(shielded("A").vanging);
}

// The archer's shot tests nothing: dead or dazzled, each "Ban" makes an arrow at the gun head he faces.
TEST_F(SkeletonKindsTest, EachBanOfTheArchersClipShootsOneArrowWhateverHisState) {
  for (const char* state : {"", "DashOver", "MatHut"}) {
    start(standing("A", Kind::Archer, 0, R"("watchDistance": 0)"), -5);
    // The point in front of him is what makes MatHut dazzle; the same argument goes along with
    // DashOver. The empty string sends nothing and leaves him alive and undazzled.
    if (*state) skeletonOf("A").send(state, Vec2{-5, 1});
    auto& relay = component<LinhXuongCungTenAnimation>("A/Skeleton/Sprite");
    // Called straight on the relay, twice with no frame between, so the count of arrows depends on
    // the calls alone and not on the animation's timing.
    relay.Ban();
    relay.Ban();
    const std::vector<Ref<SpamDanMuiTen>> arrows = findAllByType<SpamDanMuiTen>();
    EXPECT_EQ(arrows.size(), 2u) << state;
    EXPECT_TRUE(archer("A").anim->getBool("Attacking")) << state;
    const Object& gunL = object("A/Skeleton/GunL");
    for (const Ref<SpamDanMuiTen>& flying : arrows) {
      const Object& arrow = flying->object();
      EXPECT_THAT(arrow.position(), IsNear(gunL.position(), 0.01f)) << state << ": he faces left";
      EXPECT_EQ(arrow.localRotation(), gunL.localRotation()) << state;
    }
  }
}

TEST_F(SkeletonKindsTest, TheArcherStandsAndShootsOnlyWhenTheHeroIsWithinReach) {
  struct Case {
    float attackDistance;
    bool shoots;
  };
  // The hero stands 6 away, so a reach of 6.5 covers him and 5.5 does not, while a watchDistance
  // of 12 lets the archer see him in both cases.
  for (const Case& c : {Case{6.5f, true}, Case{5.5f, false}}) {
    // Built with skeleton and not standing, because speedFollow has to be above zero: with no
    // speed to chase at, an unchanged position would say nothing.
    start(skeleton("A", Kind::Archer, 0,
                   joinText(R"("speed": 0, "speedFollow": 5, "watchDistance": 12, "attackDistance": )",
                            c.attackDistance)),
          -6);
    LinhXuongCungTen& a = archer("A");
    ASSERT_TRUE(runUntil([&] { return a.canSeePlayer; }, 3));
    runFrames(2);
    const float x = xOf("A");
    EXPECT_EQ(a.attacking, c.shoots) << c.attackDistance;
    EXPECT_FALSE(a.working) << "he stands in his idle pose while he aims";
    runSeconds(1);
    EXPECT_FLOAT_EQ(xOf("A"), x) << "he never chases";
    EXPECT_FALSE(kit::facesRight(*a.MySpriteOBJ));
    // The turning check is for the archer who sees the hero but cannot reach him; the one who is
    // shooting is left out of it.
    if (c.shoots) continue;
    hero().object().setPosition({x + 3, kStandingY, 0});
    runFrames(2);
    EXPECT_TRUE(kit::facesRight(*a.MySpriteOBJ)) << "the hero went behind him";
  }
}

// A separate fixture for tests that begin with a stabber already chasing; speedFollow 0 keeps him
// where he is, so distances stay as the test sets them.
class StabberTest : public SkeletonTest {
 protected:
  // A stab skeleton at 0 that has just seen the hero on his left, 4 away.
  LinhXuongKK& chasing(float attackDistance = 0.9f) {
    start(skeleton("A", Kind::Stabber, 0, joinText(R"("speedFollow": 0, "attackDistance": )", attackDistance)), -4);
    LinhXuongKK& a = stabber("A");
    // An EXPECT, because GoogleTest's ASSERT macros return without a value and so do not compile
    // in a function that returns a reference.
    EXPECT_TRUE(runUntil([&] { return a.canSeePlayer; }, 3));
    return a;
  }
};

TEST_F(StabberTest, TheStabCryIsTriedOnTheFirstChaseStepOnly) {
  LinhXuongKK& a = chasing();
  hub().timeToEnemyXien = 0;
  runFrames(1);
  EXPECT_FALSE(a.speak) << "the first chase step asks for the cry";
  // Out of his ground and back, long after the hub would let a cry sound again.
  hero().object().setPosition({-12, kStandingY, 0});
  runFrames(2);
  ASSERT_FALSE(a.canSeePlayer);
  runSeconds(4);
  // Zeroed again before the second sighting, so any cry made during the 25 steps that follow would
  // show as another value.
  hub().timeToEnemyXien = 0;
  hero().object().setPosition({-4, kStandingY, 0});
  ASSERT_TRUE(runUntil([&] { return a.canSeePlayer; }, 3));
  runSeconds(0.5);
  EXPECT_FLOAT_EQ(hub().timeToEnemyXien, 0) << "no cry in 25 chase steps";
}

TEST_F(StabberTest, ADashingHeroIsLostOnTheGroundAndKeptInTheAir) {
  for (const bool grounded : {true, false}) {
    LinhXuongKK& a = chasing();
    if (!grounded) {
      hero().object().setPosition({-4, 4, 0});
      // One frame lets the hero notice that he has left the ground; without it IsGrounded would
      // still hold the old answer when the dash begins.
      runFrames(1);
      ASSERT_FALSE(hero().IsGrounded);
    }
    hero().dashing = true;
    runFrames(1);
    EXPECT_EQ(a.canSeePlayer, !grounded) << (grounded ? "on the ground" : "in the air");
    if (grounded) {
      EXPECT_FLOAT_EQ((a.boderInL->position().x + a.boderInR->position().x) / 2, xOf("A"))
          << "recentred on himself";
    }
  }
}

TEST_F(StabberTest, TheContactRayStabsAnExposedHeroInThatStepAndSparesAShieldedOrDashingOne) {
  struct Case {
    const char* what;
    bool shielded, dashing, stabbed;
  };
  for (const Case& c : {Case{"exposed", false, false, true}, Case{"shielded", true, false, false},
                        Case{"dashing", false, true, false}}) {
    LinhXuongKK& a = chasing();
    if (c.shielded) {
      hero().AnBV();
      runFrames(1);
      ASSERT_TRUE(hero().BVed);
    }
    hero().dashing = c.dashing;
    // Raised only now: chasing gave him a reach of 0.9 with the hero 4 away, so no stab could come
    // while the shield or the dash was being set up. With 5 the ray reaches in the very next
    // frame.
    a.attackDistance = 5;  // He reaches the hero from where he stands.
    runFrames(1);
    EXPECT_EQ(hero().isDieing, c.stabbed) << c.what;
    EXPECT_EQ(bloodAt().has_value(), c.stabbed) << c.what;
    EXPECT_FALSE(sparksAt().has_value()) << c.what;
  }
}

TEST_F(StabberTest, HeIsHeldStillEvenAsBonesWhileTheHeroIsNear) {
  LinhXuongKK& a = chasing();
  skeletonOf("A").send("Hit2");
  ASSERT_TRUE(a.EnemyDead);
  // Given after death, so a velocity of zero one frame later means that the dead skeleton's own
  // step still stops the body.
  skeletonOf("A").get<Body>()->setVelocity({3, 0});
  runFrames(1);
  EXPECT_EQ(skeletonOf("A").get<Body>()->velocity(), Vec2{});
}

TEST_F(SkeletonKindsTest, MissingPartsAreReportedAndAWindowOutOfOrderKeepsASkeletonOff) {
  struct Case {
    Kind kind;
    const char* missing;
  };
  for (const Case& c : {Case{Kind::Swordsman, "Body"}, Case{Kind::Archer, "muiTen"}, Case{Kind::Stabber, "startPoint"},
                        Case{Kind::Shielded, "boderOutR"}}) {
    EXPECT_FALSE(tryOpenObjects(skeleton("A", c.kind, 0, joinText('"', c.missing, R"(": null)"))));
    EXPECT_THAT(takeErrors(), testing::HasSubstr(c.missing));
  }
  // A has its inner edges swapped, 3 on the left and -3 on the right; B has its left inner edge at
  // -9, outside the limit at -8. Unlike the null fields above, these let the level open and switch
  // off only the component.
  openLevel(skeleton("A", Kind::Stabber, 0, "", {.outL = -8, .inL = 3, .inR = -3, .outR = 8}) + "," +
            skeleton("B", Kind::Archer, 20, "", {.outL = -8, .inL = -9, .inR = 3, .outR = 8}));
  runFrames(2);
  // Taken once and kept, because the three checks below all read the same report.
  const std::string errors = takeErrors();
  EXPECT_THAT(errors, testing::HasSubstr("A/Skeleton"));
  EXPECT_THAT(errors, testing::HasSubstr("B/Skeleton"));
  EXPECT_THAT(errors, testing::HasSubstr("the skeleton stays off"));
  EXPECT_FALSE(stabber("A").enabled());
  EXPECT_FALSE(archer("B").enabled());
}

}  // namespace
}  // namespace game
