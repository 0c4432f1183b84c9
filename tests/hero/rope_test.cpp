// The rope flight from an anchor, and the chain the hero throws.
#include "hero/zekri_day_xich.h"
#include "level/moc_day.h"
#include "platform/animation.h"
#include "tests/support/level_test.h"

namespace game {
namespace {

// Sends the hero on a rope from an anchor and checks the throw, the flight and the chain. A tap of
// S near the anchor throws the chain and freezes him; the flight then pulls him after a moving
// carrier until he comes near the landing point, and 1.5 s later he is free again. One test drives
// the chain directly, without a flight. The last tests use the level's anchor and kick door with
// the settings of their templates.
class RopeTest : public LevelTest {
 protected:
  // The level's anchor 5 above the ground at x 5, landing him at x 15, and the hero under it. Its
  // carrier outruns him, so that he follows a full step behind.
  void openAnchor() {
    playLevel(R"({"name": "Anchor", "template": "level/rope_anchor", "position": [5, 5],
                  "components": {"MocDay": {"flyTime": 0.4}}})");
    standHero({4, 0});
    // A failed ASSERT in a helper leaves just the helper, so the test would still go on to its own
    // steps.
    ASSERT_TRUE(hub().acting) << "the anchor offers itself to the action button";
  }
  void throwChain() {
    tapKey(Key::S);
    runFrames(1);
  }
  Shape& anchorCollider() { return *object("Anchor").get<Shape>(); }
  ZekriDayXich& chain() { return *hero().dayXich; }
};

TEST_F(RopeTest, TheThrowFreezesHimAndSendsTheChainOut) {
  openAnchor();
  hero().Button_Trans_press();
  ASSERT_TRUE(hero().isTransing);
  throwChain();
  EXPECT_FALSE(hero().isTransing) << "the chain ends the form";
  EXPECT_TRUE(hero().Freezz);
  EXPECT_FALSE(hero().canFi);
  EXPECT_TRUE(chain().actived);
  EXPECT_FALSE(anchorCollider().enabled());
  runSeconds(0.55);
  EXPECT_FALSE(hero().Freezz);
  EXPECT_TRUE(hero().duing);
  EXPECT_TRUE(hero().Flying);
  EXPECT_TRUE(hero().PlayerLooksRight) << "the landing point lies to the right of the anchor";
  EXPECT_EQ(hero().proCam->smoothnessX, hero().horiBay);
}

TEST_F(RopeTest, TheFlightMovesHimAFixedDistanceEachStepAndLandsHimOnTime) {
  openAnchor();
  throwChain();
  ASSERT_TRUE(runUntil([&] { return hero().duing; }, 1));
  const float speedDu = hero().speedDu;
  int fullSteps = 0;
  while (!hero().actionDu) {
    const Vec2 before = heroAt();
    // Taken before the frame, because the carrier moves during it too and he steers for where it
    // was at the start.
    const Vec2 carrier = object("Anchor/Carrier").position().xy();
    runFrames(1);
    // Bounds the loop, which would otherwise run for ever if he missed the landing point.
    ASSERT_LT(now(), 10) << "he never came near the landing point";
    // Toward where the carrier was when the step began: a full step, unless that was nearer. Still on
    // the floor, its glue has a say too.
    const float moved = (heroAt() - before).length();
    if (before.y < kStandingY + 0.1f) continue;
    if ((carrier - before).length() > 2 * speedDu) {
      EXPECT_NEAR(moved, speedDu, 1e-4);
      ++fullSteps;
    } else {
      EXPECT_LE(moved, speedDu + 1e-4);
    }
  }
  // Keeps the loop from passing without having measured a real flight.
  EXPECT_GT(fullSteps, 10);
  const float near = now();
  // The flight is not over yet: actionDu marks his coming within DistanceDu of the landing point,
  // and both delays below count from that moment.
  EXPECT_LT((heroAt() - object("Anchor/Landing").position().xy()).length(), hero().DistanceDu);

  // The result is not checked here; a timeout would leave the clock at near + 2 and fail the next
  // line.
  runUntil([&] { return anchorCollider().enabled(); }, 2);
  EXPECT_NEAR(now(), near + 1, 0.03) << "the anchor gets its collider back a second later";
  EXPECT_TRUE(hero().duing);
  runUntil([&] { return !hero().duing; }, 1);
  EXPECT_NEAR(now(), near + 1.5, 0.03);
  EXPECT_FALSE(hero().Flying);
  EXPECT_FALSE(hero().actionDu);
  EXPECT_TRUE(hero().canFi);
  EXPECT_FALSE(chain().actived);
  EXPECT_EQ(hero().proCam->smoothnessX, hero().horiOrigin);
}

TEST_F(RopeTest, AFlightWithoutItsPointsIsRefusedWithAnError) {
  openAnchor();
  throwChain();
  hero().BayToPoint(nullptr, object("Anchor/Landing"), object("Anchor"));
  EXPECT_THAT(takeErrors(), testing::HasSubstr("a rope flight needs a carrier"));
  EXPECT_FALSE(hero().Freezz);
  EXPECT_FALSE(hero().duing);
  EXPECT_FALSE(chain().actived);
  // Drops the calls still waiting in the anchor, so that none of them acts after the refusal.
  object("Anchor").get<MocDay>()->cancelAllCalls();
}

TEST_F(RopeTest, TheChainFliesOutStraighteningAndComesBackToTheHand) {
  openAnchor();
  ZekriDayXich& xich = chain();
  Object& head = *xich.endPos;
  WavyLine& line = *xich.soiDayXich;
  xich.Active(object("Anchor"));
  EXPECT_TRUE(head.active());
  EXPECT_TRUE(line.object().active());
  // The chain aims 1 below the anchor: (5, 4) for an anchor at (5, 5).
  const Vec3 goal = object("Anchor").position() - Vec3{0, 1, 0};
  EXPECT_EQ(xich.endTarTG, goal);
  EXPECT_EQ(line.speed, 70);
  EXPECT_FLOAT_EQ(line.amplitude, 0.7f);

  xich.Active(object("Anchor/Landing"));  // Ignored while out.
  EXPECT_EQ(xich.endTarTG, goal);

  Vec2 before = head.position().xy();
  runFrames(1);
  EXPECT_NEAR((head.position().xy() - before).length(), xich.speedMoc, 1e-4) << "a fixed distance a frame";
  // The line calms as it flies: its speed falls by 1 a frame from 70 and its amplitude by 0.01
  // from 0.7.
  EXPECT_EQ(line.speed, 69);
  EXPECT_FLOAT_EQ(line.amplitude, 0.69f);
  ASSERT_TRUE(runUntil([&] { return head.position().xy() == xich.endTarTG.xy(); }, 2));
  EXPECT_LT(line.speed, 69);

  xich.ThuDay();
  before = head.position().xy();
  runFrames(1);
  EXPECT_NEAR((head.position().xy() - before).length(), 0.3f, 0.05) << "the hand moves a little too";
  // The way back starts the wave anew at 50 and 0.5, wherever the flight out had brought it.
  EXPECT_EQ(line.speed, 50);
  EXPECT_FLOAT_EQ(line.amplitude, 0.5f);
  ASSERT_TRUE(runUntil([&] { return !xich.actived; }, 2));
  EXPECT_FALSE(head.active());
  EXPECT_FALSE(line.object().active());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

class LevelGadgetsTest : public LevelTest {};

TEST_F(LevelGadgetsTest, TheLevelsRopeAnchorCarriesHimToItsLandingPoint) {
  // No flyTime is set here, unlike in openAnchor, so the template's own applies.
  playLevel(R"({"name": "Anchor", "template": "level/rope_anchor", "position": [0, 5]})");
  standHero({-1, 0});
  tapKey(Key::S);
  runFrames(1);
  ASSERT_TRUE(hero().Freezz) << "the chain is thrown";
  ASSERT_TRUE(runUntil([&] { return hero().duing; }, 1));
  ASSERT_TRUE(runUntil([&] { return !hero().duing; }, 5));
  EXPECT_THAT(heroAt(), IsNear(object("Anchor/Landing").position().xy(), hero().DistanceDu));
  EXPECT_TRUE(object("Anchor").get<Shape>()->enabled()) << "the anchor is ready again";
  EXPECT_FALSE(hero().dayXich->actived);
  EXPECT_TRUE(runUntil([&] { return hero().IsGrounded; }, 1));
}

TEST_F(LevelGadgetsTest, TheLevelsKickDoorBreaksUnderHisKick) {
  playLevel(R"({"name": "KickDoor", "template": "level/kick_door"})");
  standHero({-1, 0});
  // No key is pressed: standing next to the door is enough to start the kick.
  ASSERT_TRUE(hero().Freezz) << "he kicks as he comes up to it";
  runSeconds(1.5);
  EXPECT_FALSE(hero().Freezz);
  EXPECT_EQ(object("KickDoor").get<AnimationMachine>()->stateName(), "Broken");
}

}  // namespace
}  // namespace game
