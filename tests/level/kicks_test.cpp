// Kick doors and levers: when the hero's presence starts a kick, and what the kick does.
#include "level/cua_dap.h"
#include "level/cua_dap_can_gat.h"
#include "level/cua_dap_can_gat_nhieu_target.h"
#include "level/cua_dap_di_chuyen.h"
#include "level/dap_action_tween.h"
#include "platform/tween.h"
#include "tests/support/level_test.h"

namespace game {
namespace {

// Two flags tell how far a gadget has got: activeed means it has taken the hero in, and opened
// that his kick has begun. What the kick does follows only when DoIt arrives, and several tests
// send that by hand to skip the kick itself.
class KicksTest : public LevelTest {
 protected:
  Shape& heroShape() { return *hero().object().get<Shape>(); }
  CuaDap& kickDoor() { return component<CuaDap>("KickDoor"); }
  // The hero, still and on the ground, `dx` from the kick door at x 0.
  void besideKickDoor(float dx) {
    playLevel(R"({"name": "KickDoor", "template": "level/kick_door"})");
    standHero({dx, 0});
  }
};

TEST_F(KicksTest, TheHeroKicksWhenGroundedUnhurtAndFacingTheGadget) {
  // He must face the door from his side of it: right at dx -1, left at dx 1. At dx 0 he is on
  // neither side, so no direction will do. In the air he is not taken in at all, but a hurt hero
  // is taken in without kicking.
  const struct {
    float dx;
    bool lookingRight, grounded, hurt;
    bool takenIn, kicks;
  } cases[] = {
      {-1, true, true, false, true, true},   {-1, false, true, false, false, false},
      {1, false, true, false, true, true},   {1, true, true, false, false, false},
      {-1, true, false, false, false, false}, {-1, true, true, true, true, false},
      {0, true, true, false, false, false},  {0, false, true, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "dx " << c.dx << (c.lookingRight ? " right" : " left")
                                    << (c.grounded ? "" : " in the air") << (c.hurt ? " hurt" : ""));
    // The level is loaded with him at x -5, out of reach. His place and flags are then set
    // directly and onTriggerStay called at once, since a frame in between could change the flags
    // or fire the trigger itself.
    besideKickDoor(-5);
    hero().object().setPosition({c.dx, kStandingY, 0});
    hero().PlayerLooksRight = c.lookingRight;
    hero().IsGrounded = c.grounded;
    hero().isHurt = c.hurt;
    ASSERT_FALSE(kickDoor().activeed);
    kickDoor().onTriggerStay(heroShape());
    EXPECT_EQ(kickDoor().activeed, c.takenIn);
    EXPECT_EQ(kickDoor().opened, c.kicks);
  }
}

TEST_F(KicksTest, AHurtHeroMustLeaveAndComeBackBeforeHeKicks) {
  besideKickDoor(-5);
  hero().isHurt = true;
  // Set far ahead so that the hurt does not wear off during the frames standHero runs, before the
  // door has taken him in.
  hero().hurtTime = now() + 100;
  standHero({-1, 0});
  ASSERT_TRUE(kickDoor().activeed);
  hero().isHurt = false;
  runFrames(2);
  EXPECT_FALSE(kickDoor().opened) << "taken in, it waits";
  // Called by hand while he still stands in the trigger, so the next frame takes him in afresh. No
  // longer hurt, he kicks this time.
  kickDoor().onTriggerExit(heroShape());
  EXPECT_FALSE(kickDoor().activeed);
  runFrames(1);
  EXPECT_TRUE(kickDoor().opened);
}

TEST_F(KicksTest, AKickThatNeverLandsWaitsForSomethingToLeave) {
  besideKickDoor(-1);
  ASSERT_TRUE(kickDoor().opened);
  hero().targetDap = nullptr;  // His kick is cut short before it reaches the door.
  runSeconds(2);
  EXPECT_TRUE(kickDoor().opened);
  EXPECT_TRUE(kickDoor().Anim->stateName() == "Shut");
  // The floor serves as a shape that is not the hero's. Its exit clears opened, so a kick can be
  // tried again, but must leave activeed alone because the hero has not left.
  Shape& stranger = *object("Floor").get<Shape>();
  kickDoor().onTriggerExit(stranger);
  EXPECT_FALSE(kickDoor().opened);
  EXPECT_TRUE(kickDoor().activeed) << "only the hero's leaving frees the gadget";
}

TEST_F(KicksTest, AKickedDoorBreaksAndItsBoardsStayGone) {
  besideKickDoor(-1);
  object("KickDoor").send("DoIt");
  EXPECT_FALSE(object("KickDoor").get<Shape>()->enabled());
  runSeconds(kickDoor().Delay + 0.05);
  EXPECT_FALSE(kickDoor().coll->enabled());
  EXPECT_FALSE(kickDoor().woodColl->enabled());
  EXPECT_EQ(kickDoor().Anim->stateName(), "Broken");
  // Switched back on from outside, the boards must be off again on the next frame, so the broken
  // door has to keep them off and not just do it once.
  kickDoor().woodColl->setEnabled(true);
  runFrames(1);
  EXPECT_FALSE(kickDoor().woodColl->enabled());
}

TEST_F(KicksTest, ALeverTurnsTheHeroAndSendsItsPlatformExactlyToItsGoal) {
  playLevel(R"({"name": "Lever", "template": "level/lever", "components": {"CuaDapCanGat": {"MovingDoor": "/Lift"}}},
    {"name": "Lift", "template": "level/lever_platform", "position": [6, 0.3],
     "components": {"CuaDapDiChuyen": {"speed": 3.3, "delay": 0.5}}, "overrides": {"Goal": {"position": [0, 4]}}})");
  standHero({-1.5f, 0});
  hero().TurnLeft();
  // Hurt, he starts no kick in the frame that runs here. The hurt is lifted just before ActiveNow,
  // so the opening and the turn to the right come from that call.
  hero().isHurt = true;
  hero().hurtTime = now() + 100;
  runFrames(1);
  CuaDapCanGat& lever = component<CuaDapCanGat>("Lever");
  lever.onTriggerExit(heroShape());
  hero().isHurt = false;
  lever.ActiveNow();
  EXPECT_TRUE(lever.opened);
  EXPECT_TRUE(hero().PlayerLooksRight) << "he turns to the lever, wherever he looked";

  object("Lever").send("DoIt");
  runFrames(1);
  EXPECT_EQ(lever.animCanGat->stateName(), "Right");
  EXPECT_FALSE(object("Lever").get<Shape>()->enabled());
  CuaDapDiChuyen& lift = component<CuaDapDiChuyen>("Lift");
  // With the frame before it this stays short of the delay of 0.5 s, and the next wait allows 0.2
  // s for the start.
  runSeconds(0.45);
  EXPECT_FALSE(lift.moving) << "it waits for its delay";
  ASSERT_TRUE(runUntil([&] { return lift.moving; }, 0.2));
  ASSERT_TRUE(runUntil([&] { return !lift.moving; }, 2));
  // The way of 4 at speed 3.3 takes about 1.2 s, and steps of that size need not end on the goal.
  // Exact equality shows that the platform is set onto it, and the zero velocity that it does not
  // drift on.
  EXPECT_EQ(object("Lift").position().xy(), lift.EndPosition.xy());
  EXPECT_EQ(object("Lift").get<Body>()->velocity(), Vec2{});
  runSeconds(0.5);
  EXPECT_EQ(object("Lift").position().xy(), lift.EndPosition.xy());
}

TEST_F(KicksTest, ARisingPlatformCarriesTheHero) {
  playLevel(R"({"name": "Lift", "template": "level/lever_platform", "position": [0, 0.3],
    "overrides": {"Goal": {"position": [0, 4]}}})");
  standHero({0, 0.6f});
  object("Lift").send("MoveNow");
  ASSERT_TRUE(runUntil([&] { return !component<CuaDapDiChuyen>("Lift").moving; }, 3));
  runSeconds(0.3);
  // The platform's centre rises by 4 from 0.3 to 4.3. Its top starts at 0.6, where he was stood,
  // and so ends at 4.6.
  EXPECT_NEAR(heroAt().y, 4.6f + kStandingY, 0.1);
}

TEST_F(KicksTest, ManyTargetLeversSignalEachAndTweenLeversPlayOnlyRealTweens) {
  // The null among the targets, and Plain with no Tween on it, must both be passed over without an
  // error and without keeping the other targets from their signal.
  playLevel(R"({"name": "Lever", "template": "level/lever_many", "components":
                 {"CuaDapCanGatNhieuTarget": {"MovingObject": ["/A", "/B", null]}}},
    {"name": "A", "template": "level/lever_platform", "position": [6, 0.3]},
    {"name": "B", "template": "level/lever_platform", "position": [12, 0.3]},
    {"name": "TweenLever", "template": "level/lever_tween", "position": [20, 0], "components":
       {"DapActionTween": {"Target": ["/Slider", "/Plain"]}}},
    {"name": "Slider", "position": [24, 5], "components": {"Tween": {"offset": [0, 2], "seconds": 0.5}}},
    {"name": "Plain", "position": [26, 5]})");
  // Far from both levers, so that only the messages sent below can set them off.
  standHero({-10, 0});
  object("Lever").send("DoIt");
  object("TweenLever").send("DoIt");
  runFrames(1);
  EXPECT_TRUE(component<Tween>("Slider").playing());
  EXPECT_EQ(takeErrors(), "");
  runSeconds(1);
  EXPECT_TRUE(component<CuaDapDiChuyen>("A").moving);
  EXPECT_TRUE(component<CuaDapDiChuyen>("B").moving);
  // From y 5 with an offset of 2 the tween ends at 7. It takes 0.5 s, so it is over within the
  // second that has run.
  EXPECT_NEAR(object("Slider").position().y, 7, 1e-4);
}

}  // namespace
}  // namespace game
