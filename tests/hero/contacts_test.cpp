// The hero against ground, walls, ceilings, platforms, crates and seats.
#include "core/audio_player.h"
#include "tests/support/level_test.h"

namespace game {
namespace {

// A contact reaches the hero in two ways here. fallAgainstWall() lets the physics make one against
// a real wall, while touch() builds one by hand and passes it straight to onContactBegin(), so its
// normal and height are exact. touch() needs a level with an object named "Floor" and a hero clear
// of real shapes, which is what freshInTheAir() sets up first. Tests that loop over cases reopen
// the level on each pass, so no state leaks from one case to the next.
class ContactsTest : public LevelTest {
 protected:
  // Opens a level with a tall wall whose face is at x 0, and lets the hero fall against it.
  void fallAgainstWall(const std::string& tag = "") {
    // The wall spans x 0 to 2 and y 0 to 60, so a hero placed at y 50 has room to slide for a long
    // while before he reaches the floor.
    playLevel(block("Wall", {0, 0, 2, 60}, tag));
    placeHero({-1, 50});
    keyDown(Key::Right);
    runSeconds(0.3);
    // The arrow is let go before returning, so a caller starts with no key held and must press
    // Right again if it wants him pressed to the wall.
    keyUp(Key::Right);
    runFrames(2);
  }

  // Tells the airborne hero of a contact with the floor's shape, `height` above his position.
  void touch(Vec2 normal, float height = 0) {
    const ContactPoint point{heroAt() + Vec2{0, height}, normal};
    // The contact is built from the address of a local point, so it is good for the length of this
    // call and must not be kept.
    hero().onContactBegin({*object("Floor").get<Shape>(), {&point, 1}, {}});
  }
  void freshInTheAir() {
    playLevel();
    placeHero({0, 50});
  }
};

TEST_F(ContactsTest, TheNormalDecidesWhatAContactIs) {
  // The cases sit close to both borders. Ground turns into wall somewhere between a normal's y of
  // 0.66 and 0.6, and wall into ceiling between -0.51 and -0.54. The second case is a hair longer
  // than a unit vector, as rounding can make it, and must still count as ground; an arccosine of
  // such a value would give NaN.
  const struct {
    Vec2 normal;
    bool ground, wall, ceiling;
  } cases[] = {
      {{0, 1}, true, false, false},          {{0, 1.0000001f}, true, false, false},
      {{-0.75f, 0.66f}, true, false, false}, {{0.8f, 0.6f}, false, true, false},
      {{-1, 0}, false, true, false},         {{0.86f, -0.51f}, false, true, false},
      {{0.84f, -0.54f}, false, false, true}, {{0, -1}, false, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.normal));
    freshInTheAir();
    // A jump in progress, so that the ceiling's reset to exactly 0 can be told from a count that
    // was 0 all along.
    hero().JumpForceCount = 0.02f;
    touch(c.normal);
    EXPECT_EQ(hero().IsGrounded, c.ground);
    EXPECT_EQ(hero().WallTouch, c.wall);
    EXPECT_EQ(hero().JumpForceCount == 0, c.ceiling);
    // Ground and walls take him as a child, so that he moves with them; a ceiling leaves him
    // without a parent.
    EXPECT_EQ(hero().object().parent() != nullptr, !c.ceiling);
  }
}

TEST_F(ContactsTest, OnlyPointsStrictlyInsideTheBandGrip) {
  for (const auto& [height, grips] :
       {std::pair{0.5f, false}, {0.49f, true}, {-0.49f, true}, {-0.5f, false}}) {
    freshInTheAir();
    // The two markers bound the band in which a wall can be gripped, here half a unit above and
    // below him. A point at exactly 0.5 is outside, one at 0.49 inside.
    hero().wallCheckUpPos->setLocalPosition({0, 0.5f, 0});
    hero().wallCheckDownPos->setLocalPosition({0, -0.5f, 0});
    heroBody().setVelocity({-5, -5});
    touch({1, 0}, height);
    EXPECT_EQ(hero().WallTouch, grips) << height;
    // Checked for the heights without a grip too: touching the wall stops him either way.
    EXPECT_EQ(heroBody().velocity(), Vec2{});
  }
}

TEST_F(ContactsTest, TouchingDownWithoutAnArrowQuartersHisSpeed) {
  // Without an arrow 8 becomes 8 / 4 = 2; with the arrow held the landing keeps the full 8.
  for (const auto& [arrowHeld, speed] : {std::pair{false, 2}, {true, 8}}) {
    freshInTheAir();
    hero().Btn_Right_bool = arrowHeld;
    heroBody().setVelocity({8, -9});
    touch({0, 1});
    EXPECT_EQ(heroBody().velocity().x, speed);
  }
}

TEST_F(ContactsTest, AContactLeftUnclassifiedIsClassifiedOnItsFifthStay) {
  const struct {
    Vec2 normal;
    bool ground, wall, ceiling;
  } cases[] = {{{0, 1}, true, false, false}, {{1, 0}, false, true, false}, {{0, -1}, false, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.normal));
    freshInTheAir();
    // The stays are counted from here, so the counter must start from a known value.
    hero().FixStateTimer = 0;
    hero().JumpForceCount = 0.02f;
    heroBody().setVelocity({0, -1});
    const ContactPoint point{heroAt(), c.normal};
    const Contact contact{*object("Floor").get<Shape>(), {&point, 1}, {}};
    for (int stay = 1; stay <= 5; ++stay) {
      // This runs before the call, so on pass 5 it shows that four stays have changed nothing; the
      // fifth call then classifies the contact.
      EXPECT_FALSE(hero().IsGrounded || hero().WallTouch || hero().JumpForceCount == 0) << stay;
      hero().onContactStay(contact);
    }
    EXPECT_EQ(hero().IsGrounded, c.ground);
    // Ground is also entered in the list of things he stands on, once; a wall or a ceiling is not.
    EXPECT_EQ(hero().GroundedToObjectsList.size(), c.ground ? 1u : 0u);
    EXPECT_EQ(hero().WallTouch, c.wall);
    EXPECT_EQ(hero().JumpForceCount == 0, c.ceiling);
  }
}

TEST_F(ContactsTest, TheWatchdogLetsGoAfterFiveSilentSteps) {
  freshInTheAir();
  touch({0, 1});
  runFrames(1 + 4);  // The first step still hears that contact.
  EXPECT_TRUE(hero().IsGrounded);
  // The fifth step without news of the contact. Letting go must undo everything the landing set:
  // the flag, the list and the parent.
  runFrames(1);
  EXPECT_FALSE(hero().IsGrounded);
  EXPECT_TRUE(hero().DJ_available);
  EXPECT_TRUE(hero().GroundedToObjectsList.empty());
  EXPECT_EQ(hero().object().parent(), nullptr);
}

TEST_F(ContactsTest, ACeilingEndsTheRise) {
  playLevel(block("Ceiling", {-5, 3, 10, 1}));
  standHero({0, 0});
  jump();
  // Eight frames are enough to meet the underside at y 3 and turn round, so he must already be
  // moving down.
  runFrames(8);
  EXPECT_LE(hero().JumpForceCount, 0);
  EXPECT_LT(heroBody().velocity().y, 0);
}

TEST_F(ContactsTest, HeClingsFacingAwayAndSlidesDownToTheFloor) {
  fallAgainstWall();
  ASSERT_TRUE(hero().WallTouch);
  const float top = heroAt().y;
  runSeconds(1);
  // He slides at about one unit a second, far slower than a fall; the tolerance allows 0.5 to 1.5.
  EXPECT_NEAR(top - heroAt().y, 1, 0.5);
  EXPECT_FALSE(hero().PlayerLooksRight);
  EXPECT_THAT(hero().object().rotation().angle(), testing::AllOf(testing::Gt(2), testing::Lt(13)));
  EXPECT_TRUE(hero().AudioSource_Wall->isPlaying());
  // The slide's sound is started once and left running, not started again at each step.
  EXPECT_EQ(hero().AudioSource_Wall->timesPlayed, 1);
  EXPECT_EQ(hero().WallGripParticles->rate, 10);

  // From near y 50 at about one unit a second the slide takes most of a minute, hence the long
  // limit.
  ASSERT_TRUE(runUntil([&] { return hero().IsGrounded; }, 90));
  EXPECT_FALSE(hero().AudioSource_Wall->isPlaying());
  EXPECT_EQ(hero().WallGripParticles->rate, 0);
}

TEST_F(ContactsTest, SomeWallsGiveNoGrip) {
  for (const char* tag : {"TuongReu", "PL", "DaCanDuong", "KhienSat"}) {
    fallAgainstWall(tag);
    keyDown(Key::Right);
    EXPECT_FALSE(runUntil([&] { return hero().WallTouch; }, 1)) << tag;
    // A slide would have cost him about one unit in this time. Being more than 5 below his start
    // shows that he really fell.
    EXPECT_LT(heroAt().y, 45) << tag;
    keyUp(Key::Right);
  }
}

TEST_F(ContactsTest, AWallJumpLeavesTheWallAndArmsNoGrace) {
  fallAgainstWall();
  const Vec2 start = heroAt();
  jump();
  EXPECT_EQ(hero().audioPlayer->AudioSource_Jump->timesPlayed, 1);
  runFrames(1);
  // The wall is on his right, so the jump must throw him left.
  EXPECT_LT(heroBody().velocity().x, -5);
  runSeconds(0.2);
  EXPECT_FALSE(hero().WallTouch);
  EXPECT_GT(heroAt().y, start.y + 2);
  // Jumping off spends the wall jump, unlike dropping off, which leaves it usable for a while as
  // the next test shows.
  EXPECT_LE(hero().walljump_count, 0);
  EXPECT_TRUE(hero().DJ_available);
}

TEST_F(ContactsTest, AfterDroppingOffAWallTheWallJumpStaysForTenSeconds) {
  for (const auto& [wait, wallJumps] : {std::pair{10.2, true}, {10.5, false}}) {
    fallAgainstWall();
    keyDown(Key::Left);
    ASSERT_TRUE(runUntil([&] { return !hero().WallTouch; }));
    keyUp(Key::Left);
    // Without gravity he hangs in the air through the wait; otherwise he would land long before it
    // ends and the jump would be one from the ground.
    hero().gravityScalef = 0;
    runSeconds(wait);
    jump();
    // The burst of 7 particles belongs to the wall jump, so its absence tells that the late jump
    // was of another kind.
    EXPECT_EQ(hero().JumpParticles_wall->particleCount(), wallJumps ? 7 : 0);
  }
}

TEST_F(ContactsTest, HeStandsStillOnASlopeAndLeansWithIt) {
  // The two slope cells together climb one cell, 5 up over 10 along, and atan(0.5) is about 26.6
  // degrees, the lean expected below.
  playLevel(R"({"template": "level/ground", "components": {"Terrain": {"cell": [5, 5], "rows": ["<<#"]}}})");
  standHero({5, 2.7f});
  runSeconds(0.5);
  const Vec2 rest = heroAt();
  runSeconds(2);
  EXPECT_THAT(heroAt(), IsNear(rest, 0.02));
  EXPECT_NEAR(hero().object().rotation().angle(), 26.6, 1);
}

// Floor and wall are one piece of terrain here, and he must still tell them apart.
TEST_F(ContactsTest, InACornerOfTheTerrainHeStandsJumpsClingsAndLands) {
  // The lower row gives a floor at y 10, and the upper right cell a wall from x 10 that ends at y
  // 20.
  playLevel(
      R"({"template": "level/ground", "components": {"Terrain": {"cell": [10, 10], "rows": [" #", "##"]}}})");
  standHero({8, 10});
  keyDown(Key::Right);
  runSeconds(1);
  // He has been pressed against the wall for a second, yet standing wins over gripping while he is
  // on the floor.
  EXPECT_TRUE(hero().IsGrounded && !hero().WallTouch);
  EXPECT_NEAR(hero().object().rotation().angle(), 0, 1);
  jump();
  ASSERT_TRUE(runUntil([&] { return hero().WallTouch && !hero().IsGrounded; }, 1));
  jump();  // Held against the wall, he rises along it and grips it a second time.
  runSeconds(0.3);
  ASSERT_TRUE(runUntil([&] { return hero().WallTouch; }, 1));
  keyUp(Key::Right);
  EXPECT_GT(heroAt().y, 16);
  ASSERT_TRUE(runUntil([&] { return hero().IsGrounded; }));
  keyDown(Key::Left);
  runSeconds(0.6);
  EXPECT_TRUE(hero().IsGrounded && !hero().WallTouch);
  EXPECT_LT(heroAt().x, 8);
}

TEST_F(ContactsTest, HeRidesAMovingPlatformStandingStill) {
  for (const char* offset : {"[8, 0]", "[0, 5]"}) {
    // Finer steps than the default, for a ride in which he must not lose the ground for a single
    // frame.
    frameSeconds = 1.0 / 120;
    playLevel(joinText(R"({"template": "level/moving_platform", "position": [0, 5],
                           "components": {"Tween": {"offset": )",
                       offset, "}}}"));
    const Object& platform = object("MovingPlatform");
    standHero(platform.position().xy() + Vec2{0, 0.5f});
    runSeconds(0.2);
    // His offset from the platform once he has settled. It must be the same after nine seconds of
    // riding.
    const Vec2 seat = heroAt() - platform.position().xy();
    EXPECT_FALSE(runUntil([&] { return !hero().IsGrounded; }, 9)) << offset;
    EXPECT_THAT(heroAt() - platform.position().xy(), IsNear(seat, 0.15)) << offset;
  }
}

TEST_F(ContactsTest, ACrateMovesOnlyWhileHeFacesItWithTheArrowHeld) {
  for (const auto& [side, arrow] : {std::pair{-1.f, Key::Right}, {1.f, Key::Left}}) {
    playLevel(R"({"template": "level/crate", "position": [0, 1]})");
    auto crateMoves = [&] {
      // The wait lets the crate get up to speed, or come to rest after the last phase, before it
      // is measured.
      runSeconds(0.6);
      const float before = object("Crate").position().x;
      runSeconds(0.5);
      // Positive when the crate moves away from him. With him on the left, side is -1, and a crate
      // going from 0 to 0.5 gives (0 - 0.5) * -1 = 0.5.
      return (before - object("Crate").position().x) * side > 0.2f;
    };
    standHero({2 * side, 0});
    keyDown(arrow);
    EXPECT_TRUE(crateMoves());
    // In his other form he still counts as pushing, but the crate stays where it is. The far end
    // time keeps the form from running out meanwhile.
    hero().isTransing = true;
    hero().tgtrans = now() + 100;
    EXPECT_FALSE(crateMoves());
    EXPECT_TRUE(hero().Pushing);
    hero().isTransing = false;
    keyUp(arrow);
    EXPECT_FALSE(crateMoves());
    keyDown(arrow == Key::Left ? Key::Right : Key::Left);
    EXPECT_FALSE(crateMoves());
    EXPECT_FALSE(hero().Pushing);
    for (Key key : {Key::Left, Key::Right}) keyUp(key);
  }
}

TEST_F(ContactsTest, ASeatTakesHimUntilHeJumpsOut) {
  playLevel(R"({"template": "level/seat"})");
  standHero({-3, 0});
  keyDown(Key::Right);
  ASSERT_TRUE(runUntil([&] { return hero().Sitting; }));
  EXPECT_NEAR(heroAt().x, 0, 1e-4);
  // An arrow turns him round on the seat but does not take him off it. It stays held, which is why
  // the jump below carries him left.
  keyDown(Key::Left);
  runSeconds(1);
  EXPECT_TRUE(hero().Sitting);
  EXPECT_NEAR(heroAt().x, 0, 0.1);
  EXPECT_FALSE(hero().PlayerLooksRight);
  EXPECT_EQ(hero().AnimatorController->stateName(), "Sit");
  EXPECT_EQ(hero().audioPlayer->AudioSource_SitDown->timesPlayed, 1);

  jump();
  EXPECT_FALSE(hero().Sitting);
  // The seat's box is switched off as he leaves, since he would otherwise touch it and be seated
  // again at once; it is back within 0.3 seconds.
  EXPECT_FALSE(component<BoxShape>("Seat").enabled());
  runSeconds(0.3);
  EXPECT_TRUE(component<BoxShape>("Seat").enabled());
  EXPECT_GT(heroAt().y, 3);
  EXPECT_LT(heroAt().x, -1);
}

TEST_F(ContactsTest, LeavingTheSeatUnseatsHimOnlyAFifthOfASecondAfterSittingDown) {
  for (const auto& [wait, seated] : {std::pair{0.1, true}, {0.3, false}}) {
    // The seat is far from him, so the physics adds no contacts of its own to the ones made by
    // hand below.
    playLevel(R"({"template": "level/seat", "position": [20, 0]})");
    placeHero({0, 30});
    hero().BtnRightTG = true;  // The player holds an arrow.
    // A contact without points will do: sitting down does not depend on where he touches the seat.
    const Contact seat{*object("Seat").get<Shape>(), {}, {}};
    hero().onContactBegin(seat);
    ASSERT_TRUE(hero().Sitting);
    runSeconds(wait);
    hero().onContactEnd(seat);
    EXPECT_EQ(hero().Sitting, seated) << wait;
    // Getting up hands the arrow that is still held back to his movement, so he walks on without a
    // new press.
    EXPECT_EQ(hero().Btn_Right_bool, !seated) << wait;
  }
}

}  // namespace
}  // namespace game
