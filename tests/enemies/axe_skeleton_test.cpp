// The dormant axe skeleton: untouchable until his trigger, which fires once; the first attack style, and
// the walk deadline counted from his start.
#include "enemies/common/enemy_kit.h"
#include "tests/enemies/sweep_giant_bomb_test.h"

namespace game {
namespace {

// x() and self() look the skeleton up by its path on each call, so they stay valid after another
// start() within the same test.
class AxeSkeletonTest : public SweepGiantBombTest {
 protected:
  static std::string axe(const std::string& fields = "", float triggerX = 30) {
    std::string post = skeletonPost("X", "enemies/axe_skeleton", "LinhXuongPho", 0,
                                    R"("speed": 0, "speedFollow": 0)" + (fields.empty() ? "" : ", " + fields));
    // The trigger's override goes in just before the last two closing braces, so it lands in the
    // object that the first of them closes. The text from skeletonPost() must contain "}}",
    // otherwise insert() throws.
    post.insert(post.rfind("}}"), joinText(R"(, "Trigger": {"position": [)", triggerX, ", 0]}"));
    return post;
  }
  LinhXuongPho& x() { return component<LinhXuongPho>("X/Skeleton"); }
  Object& self() { return object("X/Skeleton"); }
};

TEST_F(AxeSkeletonTest, DormantHeIsUntouchableAndTheTriggerWakesHimOnce) {
  start(axe(R"("timeToNgoi": 1, "watchDistance": 0)"), -20);
  EXPECT_FALSE(foundByRays(self()));
  EXPECT_EQ(self().get<Body>()->kind(), Body::Kind::Kinematic);
  // A blast and a direct hit are both tried, since each reaches him by its own way and neither may
  // kill him while he is dormant.
  kit::blast(self().position().xy(), 2);
  self().send("Hit", Vec2{});
  EXPECT_FALSE(x().EnemyDead);

  const float triggerX = object("X/Trigger").position().x;
  // Time is taken before the first entry, so the wait below ends 0.9 s after it however long the
  // moves in between take. A rise restarted by the second entry would still be running at 1.1 s.
  const double entered = now();
  standHero({triggerX, 0});
  EXPECT_TRUE(x().daNgoiLen);
  EXPECT_TRUE(component<LinhXuongPhoTrigger>("X/Trigger").active);
  EXPECT_FALSE(foundByRays(self())) << "rising";
  standHero({-20, 0});
  standHero({triggerX, 0});
  runSeconds(entered + 1 - now() - 0.1);
  EXPECT_FALSE(x().awake);
  runSeconds(0.2);
  EXPECT_TRUE(x().awake) << "the second entry did not start the rise again";
  EXPECT_TRUE(foundByRays(self()));
  EXPECT_EQ(self().get<Body>()->kind(), Body::Kind::Dynamic);
}

// Style 0 first, whatever the arrays: a hero within the second style's reach only is not attacked.
TEST_F(AxeSkeletonTest, TheFirstAttackUsesStyleZero) {
  // A gap of 3 is outside style 0's reach of 1.5 but inside style 1's reach of 6; 0.8 is inside
  // both. Only the second may start an attack.
  for (const float gap : {3.f, 0.8f}) {
    SCOPED_TRACE(gap);
    start(axe(R"("timeToNgoi": 0, "watchDistance": 0, "attackDistance": [1.5, 6], "attackingTime": [1, 1])", 30),
          -20);
    x().Len();
    runFrames(2);
    // The gap is measured from the launch point to the hero's near edge, hence the half width.
    standHero({x().startPoint->position().x - gap - kHeroHalfWidth, 0});
    // His sight is 0 until the hero is in place, so nothing can be decided from an earlier
    // position.
    x().watchDistance = 12;
    ASSERT_TRUE(runUntil([&] { return x().canSeePlayer; }, 1));
    runFrames(1);
    EXPECT_EQ(x().attacking, gap < 1);
    if (x().attacking) {
      EXPECT_EQ(x().anim->getInt("AttStyle"), 0);
    }
  }
}

// The walk deadline runs from his start: risen after it, he takes one patrol step and then stands.
TEST_F(AxeSkeletonTest, TheWalkDeadlineIsCountedFromStartUp) {
  start(axe(R"("timeToNgoi": 0.2, "watchDistance": 0, "minTimeWork": 1, "maxTimeWork": 1, "minTimeIdle": 5,
              "maxTimeIlde": 5, "attackDistance": [1], "attackingTime": [1])",
            30),
        -20);
  // Equal minimum and maximum work times make this deadline free of chance.
  const double deadline = x().timeMaster;
  runSeconds(deadline - now() + 0.5);
  EXPECT_TRUE(x().working) << "dormant, nothing has moved on";
  x().Len();
  // The rise takes 0.2 s, which leaves about 0.05 s for the switch to standing. The idle time of 5
  // s keeps him there for the checks.
  runSeconds(0.25);
  ASSERT_TRUE(x().awake);
  EXPECT_FALSE(x().working);
  EXPECT_TRUE(x().anim->getBool("Idle"));
}

TEST_F(AxeSkeletonTest, TooFewStylesOrRecoveriesAreALoadError) {
  // The first case has no style at all, the second two reaches but one recovery time. The text
  // "entr" matches both "entry" and "entries".
  for (const char* fields : {R"("attackDistance": [], "attackingTime": [])",
                             R"("attackDistance": [1, 2], "attackingTime": [1])"}) {
    SCOPED_TRACE(fields);
    EXPECT_FALSE(tryOpenObjects(axe(fields)));
    EXPECT_THAT(takeErrors(), testing::HasSubstr("entr"));
  }
}

}  // namespace
}  // namespace game
