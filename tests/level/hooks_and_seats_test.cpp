// Rope anchors, flying hooks, the hanging start and seats.
#include "level/moc_bay.h"
#include "level/moc_day.h"
#include "level/moc_ngoi.h"
#include "level/moc_treo_start.h"
#include "tests/support/level_test.h"

namespace game {
namespace {

// In the anchor tests the carrier is a child object that flies alone, so comparing its position
// before and after delayBay tells whether a throw began. The collider col is the other sign: it
// goes off when a throw is accepted and must come back before the anchor is ready again.
class HooksAndSeatsTest : public LevelTest {
 protected:
  // An anchor 5 above the ground at x 0, and the hero under it.
  MocDay& underAnchor() {
    playLevel(R"({"name": "Anchor", "template": "level/rope_anchor", "position": [0, 5]})");
    standHero({-1, 0});
    return component<MocDay>("Anchor");
  }
  Vec2 carrierAt() { return object("Anchor/Carrier").position().xy(); }
};

TEST_F(HooksAndSeatsTest, TheAnchorThrowsOnlyFromTheGroundAndFliesAfterItsDelay) {
  MocDay& anchor = underAnchor();
  ASSERT_TRUE(anchor.activeed);
  EXPECT_EQ(object("Anchor/Path/End").position(), anchor.targetEnd->position());
  const Vec2 carrierStart = carrierAt();

  // Set by hand, with the message sent before a frame runs, because the hero finds the ground
  // again as time passes. The wait further down relies on that.
  hero().IsGrounded = false;
  object("Anchor").send("ActiveNow");
  EXPECT_TRUE(anchor.col->enabled()) << "nothing in the air";
  runSeconds(anchor.delayBay + 0.1);
  EXPECT_EQ(carrierAt(), carrierStart);

  runUntil([&] { return hero().IsGrounded; }, 1);
  // He is turned away from the landing point first, so that looking right afterwards can only come
  // from the throw.
  hero().TurnLeft();
  object("Anchor").send("ActiveNow");
  EXPECT_FALSE(anchor.col->enabled());
  EXPECT_TRUE(hero().PlayerLooksRight) << "he faces the landing point";
  // This wait and the next bracket delayBay: 0.1 s before it the carrier has not stirred, and 0.05
  // s after it the flight is under way.
  runSeconds(anchor.delayBay - 0.1);
  EXPECT_EQ(carrierAt(), carrierStart);
  runSeconds(0.15);
  EXPECT_GT(carrierAt().x, heroAt().x - 1) << "the carrier sets off from the hero";
  runSeconds(anchor.flyTime);
  EXPECT_THAT(carrierAt(), IsNear(anchor.targetEnd->position(), 0.01));
  EXPECT_FALSE(anchor.col->enabled()) << "until the hero's landing";
  // The end of the flight does not switch the collider back on. GetCol does, and it is sent by
  // hand here in place of the landing.
  object("Anchor").send("GetCol");
  EXPECT_TRUE(anchor.col->enabled());
}

TEST_F(HooksAndSeatsTest, ADeathWithTheChainOutLeavesTheAnchorReady) {
  MocDay& anchor = underAnchor();
  const Vec2 carrierStart = carrierAt();
  object("Anchor").send("ActiveNow");
  ASSERT_FALSE(anchor.col->enabled());
  // He dies after the throw was accepted but before delayBay is over. The anchor must drop the
  // flight and switch its collider back on without a GetCol, or it could not be used again.
  hero().isDieing = true;
  runSeconds(anchor.delayBay + 0.1);
  EXPECT_EQ(carrierAt(), carrierStart) << "no flight";
  EXPECT_TRUE(anchor.col->enabled());
}

TEST_F(HooksAndSeatsTest, AFlyingHookTouchedTwiceFliesOnce) {
  // A linear flight of 1 s, so the position read after 0.5 s lies about halfway along the path.
  playLevel(R"({"name": "Hook", "template": "level/flying_hook", "position": [0, 2],
                "components": {"MocBay": {"flyTime": 1, "type": "Linear"}}})");
  MocBay& hook = component<MocBay>("Hook");
  Object& carrier = object("Hook/Carrier");
  standHero({0, 0});
  ASSERT_TRUE(hook.chemed);
  runSeconds(0.5);
  const Vec2 halfway = carrier.position().xy();
  // A flight sets off from the hero, as the end of this test shows. With him back at x -3, a
  // restarted flight would throw the carrier behind halfway, so a larger x proves that the second
  // hit was ignored.
  standHero({-3, 0});
  object("Hook").send("Chem1Hit");
  runFrames(1);
  EXPECT_GT(carrier.position().x, halfway.x) << "the flight runs on";
  ASSERT_TRUE(runUntil([&] { return !hook.chemed; }, 1));
  EXPECT_THAT(carrier.position(), IsNear(object("Hook/Path/End").position(), 0.01));

  object("Hook").send("Chem1Hit");
  runFrames(1);
  EXPECT_TRUE(hook.chemed);
  EXPECT_THAT(carrier.position(), IsNear(hero().object().position(), 0.5)) << "it can fly again";
}

TEST_F(HooksAndSeatsTest, TheHangingStartWithdrawsTheButtonOnlyFromTheGround) {
  playLevel(R"({"name": "Start", "template": "level/hanging_start"})");
  standHero({0, 0});
  MocTreoStart& start = component<MocTreoStart>("Start");
  ASSERT_TRUE(start.activeed);
  // The first ActiveNow comes in the air and the second on the ground, with no frame between them.
  // The wait then runs past delayBung, so that errors from the delayed part are caught too.
  hero().IsGrounded = false;
  object("Start").send("ActiveNow");
  hero().IsGrounded = true;
  object("Start").send("ActiveNow");
  runSeconds(start.delayBung + 0.1);
  EXPECT_EQ(takeErrors(), "");
}

TEST_F(HooksAndSeatsTest, TheSeatLetsHimThroughForATenthOfASecond) {
  // The extra child gives the seat a second shape, so the test can tell whether it switches all
  // its shapes or just its own.
  playLevel(R"({"name": "Seat", "template": "level/seat", "position": [0, 0],
                "children": [{"name": "Extra", "components": {"BoxShape": {"size": [1, 0.1]}}}]})");
  runFrames(1);
  const std::vector<Ref<Shape>> shapes = component<MocNgoi>("Seat").coll1;
  ASSERT_EQ(shapes.size(), 2u);
  auto allOn = [&](bool on) {
    return std::all_of(shapes.begin(), shapes.end(), [&](const Ref<Shape>& s) { return s->enabled() == on; });
  };
  object("Seat").send("An");
  EXPECT_TRUE(allOn(false));
  // Read 0.08 s and 0.12 s after An, on either side of the tenth of a second.
  runSeconds(0.08);
  EXPECT_TRUE(allOn(false));
  runSeconds(0.04);
  EXPECT_TRUE(allOn(true));
}

}  // namespace
}  // namespace game
