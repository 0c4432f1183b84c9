// Ragdoll limbs: torn off by a blast, bleeding a limited number of times, crying out on obstacles.
#include "hero/ragdolls.h"
#include "tests/support/level_test.h"

namespace game {
namespace {

// A ragdoll is made through the hero, as in play: blastAt() for the torn kind and ZekriBiTrapDam()
// for the lying one. The rock under the level carries the tag "Obstacle", which is what the limbs'
// cries depend on.
class RagdollTest : public LevelTest {
 protected:
  void SetUp() override { playLevel(block("Rock", {-60, -3, 120, 1}, "Obstacle")); }
  // A blast ragdoll at p, thrown from just below it.
  Object& blastAt(Vec3 p) {
    // noPos is where the blast comes from and must be set before the ragdoll is made. One unit
    // below p, it throws the parts upwards.
    hero().noPos = p - Vec3{0, 1, 0};
    hero().NoBanhRagdoll(p);
    return findAllByType<Ragdoll1>().back()->object();
  }
  std::vector<Ref<BreakJoint>> limbsOf(Object& ragdoll) { return ragdoll.allInChildren<BreakJoint>(); }
};

TEST_F(RagdollTest, ABlastTearsEveryLimbOffItsHingeAndLeavesBlood) {
  Object& ragdoll = blastAt({0, 8, 0});
  runFrames(3);
  int torn = 0, hinged = 0;
  for (const Ref<BreakJoint>& limb : limbsOf(ragdoll)) {
    // The part with `body` set is the trunk. It has no joint of its own, so it is left out before
    // the joint is used.
    if (limb->body) {
      EXPECT_FALSE(limb->joint) << "the trunk has no hinge";
      continue;
    }
    ++hinged;
    torn += !limb->joint->enabled();
    EXPECT_GT(limb->counterblood, 0);
  }
  EXPECT_EQ(hinged, 5);
  // Torn means that the joint is switched off, not removed, so it can still be asked.
  EXPECT_EQ(torn, hinged);
  EXPECT_FALSE(findAllByType<Emitter>().empty());
}

TEST_F(RagdollTest, ALyingRagdollKeepsItsLimbs) {
  hero().ZekriBiTrapDam();
  Object& ragdoll = findAllByType<Ragdoll3>().front()->object();
  runSeconds(1.5);
  for (const Ref<BreakJoint>& limb : limbsOf(ragdoll))
    EXPECT_TRUE(!limb->joint || limb->joint->enabled()) << limb->object().name();
}

TEST_F(RagdollTest, ALimbBleedsAtMostThirtyTimes) {
  Object& ragdoll = blastAt({0, 40, 0});
  for (const Ref<BreakJoint>& limb : limbsOf(ragdoll)) {
    // Any speed is above -1, so the limbs would bleed at each of the 60 steps, twice the limit of
    // 30.
    limb->velocityForBrake = -1;  // Torn at every step,
    limb->range = 1000;           // however far they fly.
  }
  runFrames(60);
  for (const Ref<BreakJoint>& limb : limbsOf(ragdoll))
    EXPECT_EQ(limb->counterblood, limb->body ? 0 : 30) << limb->object().name();
}

TEST_F(RagdollTest, TornLimbsStopMeetingTheListedParts) {
  Object& ragdoll = blastAt({0, 8, 0});
  // The parts stop colliding once their limbs are torn, so the tearing has to come first.
  runSeconds(0.2);
  // Two parts laid over each other part at once, as only parts that ignore each other can be.
  Object& head = *ragdoll.find("Head");
  Object& torso = *ragdoll.find("Torso");
  for (Object* part : {&head, &torso}) {
    part->setPose(Vec3{0, 30, 0}, {});
    // Speed and spin are cleared, so that a drift apart could come only from a collision between
    // the two.
    part->get<Body>()->setVelocity({});
    part->get<Body>()->setSpin(0);
  }
  runFrames(10);
  EXPECT_LT((head.position() - torso.position()).length(), 0.05) << "they were not pushed apart";
}

TEST_F(RagdollTest, LimbsCryOutWhenTheyStrikeAnObstacleHard) {
  Speaker& voice = *blastAt({0, 2, 0}).get<Speaker>();
  runFrames(3);
  // The tearing has its own cries, so the count is taken after it, and the strike on the rock must
  // add to it.
  const int atTearing = voice.timesPlayed;
  EXPECT_GT(atTearing, 0) << "tearing cries out";
  voice.stop();
  runSeconds(2);  // They fall back onto the rock.
  EXPECT_GT(voice.timesPlayed, atTearing);
}

TEST_F(RagdollTest, AnUntaggedOrSlowHitMakesNoSound) {
  // It takes both the tag and the speed: 15 is enough on an obstacle, 5 is not, and on a "Wall"
  // even 15 stays silent.
  const struct {
    const char* tag;
    float speed;
    bool cries;
  } cases[] = {{"Obstacle", 15, true}, {"Obstacle", 5, false}, {"Wall", 15, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tag << ' ' << c.speed);
    openObjects(block("Floor", {-5, -1, 10, 1}, c.tag) + R"(,
      {"name": "Doll", "children": [{"name": "Limb", "position": [0, 0.6], "components": {"Body": {},
        "BoxShape": {}, "HurtSound": {"hurtSounds": ["hero/limb_hit1"]}}}]})");
    runFrames(1);
    Object& limb = object("Doll/Limb");
    const Ref<Speaker> voice = object("Doll").get<Speaker>();
    ASSERT_TRUE(voice) << "the limb gives its parent a speaker";
    // Thrown straight down at the floor below, so that the given speed is close to the speed of
    // the strike.
    limb.get<Body>()->setVelocity({0, -c.speed});
    runSeconds(0.3);
    EXPECT_EQ(voice->timesPlayed > 0, c.cries);
  }
}

}  // namespace
}  // namespace game
