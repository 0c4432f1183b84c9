// The hero's input, running and jumping.
#include "core/audio_player.h"
#include "tests/support/level_test.h"

namespace game {
namespace {

// Drives the hero through keys, direct button calls and, further down, mouse and touch events,
// then reads his body's velocity, his place and his flags. Keys and on-screen arrows both end in
// the same two arrow flags, which the movement follows. Many tests set a state by hand instead of
// playing up to it, which keeps the cause of a change to one flag. Jumps are counted by their
// sound, so a refused jump shows as a count that did not rise.
class RunningTest : public LevelTest {
 protected:
  int jumpsHeard() { return hero().audioPlayer->AudioSource_Jump->timesPlayed; }
};

// When the fade ends he lets go of the walk-in; an arrow held by then takes over.
TEST_F(RunningTest, HeWalksInAndThenFollowsTheArrowHeldAtTheEndOfTheFade) {
  openLevel();
  runSeconds(0.5);
  EXPECT_GT(heroAt().x, -37);
  ASSERT_TRUE(runUntil([&] { return hub().played; }, 1));
  const Vec3 checkpoint = hero().object().position();
  runSeconds(0.1);
  const Vec2 stop = heroAt();
  runSeconds(0.5);
  EXPECT_THAT(heroAt(), IsNear(stop, 0.001));
  EXPECT_THAT(hero().ActiveCheckpoint, IsNear(checkpoint, 0.001));

  openLevel();
  runSeconds(0.5);
  // Pressed during the walk-in and held past its end, so he must pick up a key whose press came
  // before he was given control.
  keyDown(Key::Right);
  ASSERT_TRUE(runUntil([&] { return hub().played; }, 1));
  const Vec2 held = heroAt();
  runSeconds(0.3);
  EXPECT_GT(heroAt().x, held.x + 1);
  keyUp(Key::Right);
  runSeconds(0.1);
  const Vec2 released = heroAt();
  runSeconds(0.3);
  EXPECT_THAT(heroAt(), IsNear(released, 0.001));
}

TEST_F(RunningTest, TheNewestArrowWinsAndItsReleaseLeavesNone) {
  playLevel();
  keyDown(Key::Right);
  runSeconds(0.3);
  keyDown(Key::Left);
  runFrames(2);
  EXPECT_NEAR(heroBody().velocity().x, -hero().maxVelocity, 0.5);
  EXPECT_FALSE(hero().PlayerLooksRight);
  EXPECT_LT(hero().MySpriteOBJ->localScale().x, 0);
  // Right is still held down here, yet he stops: the press of Left had taken its place, and the
  // release does not bring it back.
  keyUp(Key::Left);
  runFrames(2);
  EXPECT_EQ(heroBody().velocity().x, 0);
}

TEST_F(RunningTest, BothArrowsHeldNeitherStopNorDriveHim) {
  playLevel();
  keyDown(Key::Right);
  runSeconds(2);
  const float running = heroBody().velocity().x;
  ASSERT_GT(running, 10);
  // Set directly, because a press of the Left key would have cleared Right. With both set he slows
  // gently: from 12 he must be between 9.6 and 11.4 after three frames.
  hero().Btn_Left_bool = true;  // As the hub may leave them.
  runFrames(3);
  EXPECT_GT(heroBody().velocity().x, 0.8f * running);
  EXPECT_LT(heroBody().velocity().x, 0.95f * running);
  EXPECT_TRUE(hero().PlayerLooksRight);
}

TEST_F(RunningTest, TheEndOfAHurtBringsBackTheNormalSpeedUnlessASlowStateHoldsIt) {
  playLevel();
  for (bool swimming : {false, true}) {
    ZekriMovementScript& h = hero();
    h.Swimming = swimming;
    h.isHurt = true;
    h.PlayerSpeed = h.hurtSpeed;
    h.hurtTime = now() + 0.5f;
    runSeconds(0.45);
    EXPECT_TRUE(h.isHurt);
    EXPECT_EQ(h.PlayerSpeed, h.hurtSpeed);
    runSeconds(0.1);
    EXPECT_FALSE(h.isHurt);
    // Swimming holds the slow speed: the end of the hurt must not put back PlayerSpeedtg while he
    // is in water.
    EXPECT_EQ(h.PlayerSpeed, swimming ? h.hurtSpeed : h.PlayerSpeedtg) << swimming;
    h.Swimming = false;
  }
}

TEST_F(RunningTest, SlowStatesStartAtAThirdOfTheSpeed) {
  playLevel();
  // Far ahead of the clock, so that the form switched on by hand does not run out during the test.
  hero().tgtrans = 100;
  for (bool* state : {&hero().isTransing, &hero().Swimming, &hero().Praying}) {
    *state = true;
    hero().Button_Right_press();
    runFrames(1);
    EXPECT_NEAR(heroBody().velocity().x, hero().maxVelocity / 3, 0.5);
    *state = false;
    hero().Button_Right_release();
    runFrames(1);
  }
}

TEST_F(RunningTest, AJumpHoldsItsSpeedForTenStepsWhateverTheFrameRate) {
  std::vector<float> heights;
  for (double fps : {30, 50, 120}) {
    // The level is opened at one step a frame in each case, so that the rates differ from the jump
    // on and not before.
    frameSeconds = Clock::kStep;
    playLevel();
    frameSeconds = 1 / fps;
    jump();
    const auto firstStep = engine.clock().steps;
    ASSERT_TRUE(runUntil([&] { return hero().JumpForceCount <= 0; }));
    // At 30 frames a second a frame lasts about 1.7 steps and can hold two, so the look after each
    // frame may come a step late. The exact count is therefore checked from 50 up.
    if (fps >= 50) {
      EXPECT_EQ(engine.clock().steps - firstStep, 10u);
    }
    ASSERT_TRUE(runUntil([&] { return heroBody().velocity().y < 0; }));
    heights.push_back(heroAt().y - kStandingY);
    ASSERT_TRUE(runUntil([&] { return hero().IsGrounded; }));
  }
  EXPECT_GT(heights[0], 3);
  EXPECT_THAT(heights, testing::Each(testing::FloatNear(heights[0], 0.05)));
}

TEST_F(RunningTest, OnASlopeHeJumpsAlongHisOwnUp) {
  playLevel(R"({"template": "level/ground", "components": {"Terrain": {"cell": [5, 5], "rows": ["<<#"]}}})");
  standHero({5, 2.7f});
  runSeconds(0.5);
  const float lean = toRadians(hero().object().rotation().angle());
  ASSERT_GT(lean, 0.4f);
  const Vec2 before = heroBody().velocity();
  // Read back without a frame between, so gravity has no part in it. His vertical speed is
  // dropped, x is kept, and JumpForce is added along his own up, which at a lean of 0.5 rad is
  // (-0.48, 0.88).
  hero().Button_Jump_press();
  const Vec2 up{-std::sin(lean), std::cos(lean)};
  EXPECT_THAT(heroBody().velocity(), IsNear(Vec2{before.x, 0} + up * hero().JumpForce, 0.2));
}

TEST_F(RunningTest, OffALedgeHeHasTwoJumpsAndNoThird) {
  playLevel(block("Ledge", {0, 0, 4, 30}));
  standHero({3, 30});
  keyDown(Key::Right);
  ASSERT_TRUE(runUntil([&] { return !hero().IsGrounded; }));
  for (bool rises : {true, true, false}) {
    // Waits until he falls, so that a rise two frames later must come from this jump.
    ASSERT_TRUE(runUntil([&] { return heroBody().velocity().y < -3; }));
    jump();
    runFrames(2);
    EXPECT_EQ(heroBody().velocity().y > 0, rises);
  }
  EXPECT_EQ(jumpsHeard(), 2);
}

TEST_F(RunningTest, TheDoubleJumpFlipsByChanceUntilHeTouchesSomething) {
  playLevel();
  for (const auto& [percent, flips] : {std::pair{0, false}, {99, true}}) {
    // The test takes 0 as no chance and 99 as certainty: eight double jumps in a row must agree.
    hero().tiLeLon = percent;
    for (int attempt = 0; attempt < 8; ++attempt) {
      jump();
      runSeconds(0.3);
      jump();
      EXPECT_EQ(hero().DJing, flips);
      EXPECT_EQ(hero().AnimatorController->stateName() == "Flip", flips);
      ASSERT_TRUE(runUntil([&] { return hero().IsGrounded; }));
      runFrames(3);
      EXPECT_FALSE(hero().DJing);
    }
  }
}

TEST_F(RunningTest, StatesRefuseTheJumpUnlessAZoneAllowsIt) {
  playLevel();
  ZekriMovementScript& h = hero();
  // Set one at a time with no frame between, so a refusal is down to that one state and the hero's
  // own update cannot reset it first.
  for (bool* state : {&h.dashing, &h.chemming, &h.Freezz, &h.Checking, &h.Swimming, &h.Praying, &h.Flying,
                      &h.duing, &h.isHurt}) {
    *state = true;
    h.Button_Jump_press();
    *state = false;
  }
  EXPECT_EQ(jumpsHeard(), 0);
  h.Swimming = h.allowToJump = true;
  h.Button_Jump_press();
  EXPECT_EQ(jumpsHeard(), 1);
}

TEST_F(RunningTest, ALockHoldsOnTheGroundAndEndsInTheAirWithTheHeldArrows) {
  playLevel();
  keyDown(Key::Left);
  runFrames(1);
  hero().Checking = true;
  hero().StopMove();
  runFrames(5);
  EXPECT_TRUE(hero().Checking);
  // The lock stopped him while Left stayed down. Leaving the ground ends it, and the key still
  // held sets its arrow again.
  placeHero({0, 10});
  EXPECT_FALSE(hero().Checking);
  EXPECT_TRUE(hero().Btn_Left_bool);
}

TEST_F(RunningTest, HeRightsHimselfInTheAir) {
  playLevel();
  for (float tilt : {-40, 40}) {
    placeHero({0, 40});
    hero().object().setRotation(Rotation::aboutZ(tilt));
    runSeconds(0.8);
    EXPECT_NEAR(hero().object().rotation().angle(), 0, 1);
  }
}

class OnScreenButtonsTest : public LevelTest {
 protected:
  OnScreenButtonsTest() { playLevel(); }
  // Events carry screen positions while the buttons are objects under the camera, so their place
  // goes through the camera first.
  Vec2 onScreen(const std::string& button) {
    return mainCamera()->worldToScreen(object("CameraRig/Camera/Buttons/" + button).position());
  }
  void send(const InputEvent& event) {
    input().push(event);
    runFrames(1);
  }
};

TEST_F(OnScreenButtonsTest, TheMouseHoldsAnArrowAndSlidesToTheOther) {
  const Vec2 left = onScreen("Arrows/Left"), right = onScreen("Arrows/Right");
  // The resting colour, read before the first press; either arrow counts as lit when its colour
  // differs from it.
  const Color dark = component<SpriteView>("CameraRig/Camera/Buttons/Arrows/Left").color;
  auto lit = [&](const std::string& arrow) {
    return component<SpriteView>("CameraRig/Camera/Buttons/Arrows/" + arrow).color != dark;
  };
  send(MouseEvent{PointerAction::Press, right});
  EXPECT_TRUE(hero().Btn_Right_bool && lit("Right") && !lit("Left"));
  send(MouseEvent{PointerAction::Move, left});
  EXPECT_TRUE(hero().Btn_Left_bool && !hero().Btn_Right_bool && lit("Left") && !lit("Right"));
  send(MouseEvent{PointerAction::Release, left});
  EXPECT_FALSE(hero().Btn_Left_bool || hero().Btn_Right_bool || lit("Left"));
}

TEST_F(OnScreenButtonsTest, AFingerSlidesFromTheLeftArrowToTheRight) {
  const Vec2 left = onScreen("Arrows/Left"), right = onScreen("Arrows/Right");
  send(TouchEvent{PointerAction::Press, left, 1});
  EXPECT_TRUE(hero().Btn_Left_bool && !hero().Btn_Right_bool);
  send(TouchEvent{PointerAction::Move, right, 1});
  EXPECT_TRUE(hero().Btn_Right_bool && !hero().Btn_Left_bool);
  send(TouchEvent{PointerAction::Release, right, 1});
  EXPECT_FALSE(hero().Btn_Left_bool || hero().Btn_Right_bool);
}

TEST_F(OnScreenButtonsTest, ARestingFingerKeepsItsArrowWhileAnotherJumps) {
  const Vec2 right = onScreen("Arrows/Right"), jumpButton = onScreen("Jump");
  send(TouchEvent{PointerAction::Press, jumpButton, 1});
  EXPECT_GT(heroBody().velocity().y, 0);
  send(TouchEvent{PointerAction::Press, right, 2});
  send(TouchEvent{PointerAction::Release, jumpButton, 1});
  // Finger 2 sends nothing while it rests, so 3 s without losing the arrow show that neither its
  // silence nor the other finger's release lets go.
  EXPECT_FALSE(runUntil([&] { return !hero().Btn_Right_bool; }, 3));
  send(TouchEvent{PointerAction::Release, right, 2});
  EXPECT_FALSE(hero().Btn_Right_bool);
}

TEST_F(OnScreenButtonsTest, AReleaseOffTheArrowsDoesNotReachThem) {
  const Vec2 left = onScreen("Arrows/Left");
  send(MouseEvent{PointerAction::Press, left});
  send(MouseEvent{PointerAction::Release, kScreenSize / 2});
  EXPECT_TRUE(hero().Btn_Left_bool);
  send(MouseEvent{PointerAction::Press, left});
  send(MouseEvent{PointerAction::Release, left});
  EXPECT_FALSE(hero().Btn_Left_bool);
}

TEST_F(OnScreenButtonsTest, ABoardCoversTheButtons) {
  hub().PauseCanvas->setActive(true);
  send(MouseEvent{PointerAction::Press, onScreen("Arrows/Left")});
  EXPECT_FALSE(hero().Btn_Left_bool);
}

}  // namespace
}  // namespace game
