// The camera's target and window, and the backgrounds.
#include "core/parallax.h"
#include "tests/support/level_test.h"

namespace game {
namespace {

using CameraTest = LevelTest;
using Hero = ZekriMovementScript;

// Each case reopens the level, sets its flags on a hero held still, and lets the target settle
// first facing right and then facing left. The window's height is read once, after both.
TEST_F(CameraTest, HisStateSteersTheTargetAndTheWindow) {
  constexpr float kAhead = 2.5f, kOpen = 0.3f;
  const struct {
    const char* name;
    // Pointers to members let a row name just the flags it raises; the others stay as the fresh
    // level left them.
    std::vector<bool Hero::*> flags;
    Vec2 right, left;  // Where the target settles, by his facing.
    float windowHeight;
    bool justLanded = false;
  } cases[] = {
      {"just landed", {&Hero::IsGrounded}, {kAhead, 0}, {-kAhead, 0}, kOpen, true},
      {"standing", {&Hero::IsGrounded}, {kAhead, 3}, {-kAhead, 3}, kOpen},
      {"just seated", {&Hero::IsGrounded, &Hero::Sitting}, {kAhead, 0}, {-kAhead, 0}, kOpen, true},
      {"seated", {&Hero::IsGrounded, &Hero::Sitting}, {kAhead, -5}, {-kAhead, -5}, kOpen},
      {"swimming", {&Hero::IsGrounded, &Hero::Swimming}, {0, 3}, {0, 3}, 0},
      {"praying", {&Hero::IsGrounded, &Hero::Praying}, {0, 3}, {0, 0}, 0},
      {"in the air", {}, {kAhead, 0}, {-kAhead, 0}, kOpen},
      {"clinging", {&Hero::WallTouch, &Hero::Flying}, {kAhead, 0}, {-kAhead, 0}, 0},
      {"flying", {&Hero::Flying}, {0, 0}, {0, 0}, 0},
      {"fixed zone", {&Hero::IsGrounded, &Hero::Sitting, &Hero::camfixed}, {kAhead, 0}, {-kAhead, 0}, 0.15f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    playLevel();
    placeHero({0, 50});
    // Held at height 50 on a kinematic body, he does not fall, so the state under test is not
    // disturbed by a landing.
    heroBody().setKind(Body::Kind::Kinematic);
    hero().Freezz = true;
    for (bool Hero::*flag : c.flags) hero().*flag = true;
    // A landing time 100 s ahead keeps the look delay from running out during the 12 s of the
    // case; 0 puts the landing far enough back for the look to begin.
    hero().timeTiepDat = c.justLanded ? now() + 100 : 0;
    runSeconds(6);
    EXPECT_THAT(hero().camTarget->localPosition(), IsNear(c.right, 0.05));
    hero().TurnLeft();
    runSeconds(6);
    EXPECT_THAT(hero().camTarget->localPosition(), IsNear(c.left, 0.05));
    EXPECT_NEAR(hero().winCam->rect.height, c.windowHeight, 0.001);
  }
}

TEST_F(CameraTest, TheTargetLooksUpHalfASecondAfterLandingAndDownAFifthAfterSitting) {
  for (const auto& [seated, delay, goalY] : {std::tuple{false, 0.5, 3.f}, {true, 0.2, -5.f}}) {
    SCOPED_TRACE(seated ? "seated" : "standing");
    playLevel();
    placeHero({0, 50});
    heroBody().setKind(Body::Kind::Kinematic);
    hero().Freezz = true;
    hero().IsGrounded = true;
    hero().Sitting = seated;
    hero().timeTiepDat = now() + 100;
    runSeconds(4);
    ASSERT_NEAR(hero().camTarget->localPosition().y, 0, 0.01);
    // Places the landing so that a tenth of a second of the delay is left: 0.4 s ago when
    // standing, 0.1 s ago when seated. Three frames must fall short of it and eight must pass it.
    hero().timeTiepDat = now() - (delay - 0.1);
    runFrames(3);
    EXPECT_NEAR(hero().camTarget->localPosition().y, 0, 0.01);
    runFrames(5);
    // Multiplying by the goal checks the direction too: a seated target at -0.05 gives 0.25, while
    // one moving up would give a negative number.
    EXPECT_GT(hero().camTarget->localPosition().y * goalY, 0.1);
  }
}

TEST_F(CameraTest, WhileDyingTheTargetStaysAtTheDeathPlace) {
  playLevel();
  hero().isDieing = true;
  hero().diePos = {7, 2, 0};
  heroBody().setKind(Body::Kind::Kinematic);
  placeHero({0, 300});
  runFrames(1);
  // Compared in world space: the hero is moved to height 300, and a target that went along with
  // him would be far from (7, 2).
  EXPECT_THAT(hero().camTarget->position(), IsNear(Vec2{7, 2}, 0.001));
}

TEST_F(CameraTest, AGroundJumpRestoresTheWindowExceptInAFixedZone) {
  playLevel(
      R"({"name": "Zone", "tag": "FixC", "components": {"BoxShape": {"size": [6, 30], "trigger": true}}})");
  const Rect authored = hero().winCam->rect;
  // The zone is 6 wide around x 0, so it reaches from -3 to 3: the first place is inside and the
  // second well outside.
  for (const auto& [x, inZone] : {std::pair{0.f, true}, {10.f, false}}) {
    standHero({x, 0});
    runSeconds(2);
    EXPECT_EQ(hero().camfixed, inZone);
    EXPECT_NE(hero().winCam->rect, authored);
    jump();
    // Standing has already changed the window, so equality here means the jump put it back. In the
    // zone it must stay changed, though the target's height returns to 0 in both.
    EXPECT_EQ(hero().winCam->rect == authored, !inZone);
    EXPECT_EQ(hero().camTarget->localPosition().y, 0);
    runSeconds(1.5);
  }
}

TEST_F(CameraTest, TheCameraLooksAheadAndTheBackgroundsTakeTheirShare) {
  playLevel();
  runSeconds(2);
  auto& parallax = component<CameraParralax>("CameraRig");
  parallax.mulY = 0.5f;
  std::vector<Ref<Object>> layers = parallax.BackgroundROOTS;
  // diChuyenIt is put after the roots, so its share is the one that follows theirs.
  layers.push_back(parallax.diChuyenIt);
  std::vector<Vec3> starts;
  for (const Ref<Object>& layer : layers) starts.push_back(layer->position());
  const Vec3 cameraStart = parallax.object().position();
  EXPECT_NEAR(cameraStart.x, heroAt().x + 2.5, 0.1);

  placeHero({0, 30});
  runSeconds(0.5);
  // Shares are taken from the way the camera really went, so it need not have caught up with him.
  // With mulY at 0.5, a rise of 20 counts as 10, and a layer with share 0.8 rises 8.
  const Vec3 motion = (parallax.object().position() - cameraStart).scaledBy({1, 0.5f, 1});
  const float shares[] = {0.8f, 0.7f, 0.6f, 0.5f, 0.3f, 0.15f, 0.05f};
  for (std::size_t i = 0; i < layers.size(); ++i)
    EXPECT_THAT(layers[i]->position() - starts[i], IsNear(motion * shares[i], 0.01));
}

TEST_F(CameraTest, TheSimpleFollowerMovesAlongXOnlyAndNeedsSixRoots) {
  // The argument is spliced into the end of the root list, so the same scene can be built with six
  // roots or with only three.
  auto scene = [](const char* roots) {
    return joinText(R"({"template": "core/backdrop"}, {"name": "Goal", "position": [10, 10]},
      {"name": "Eye", "components": {"CameraFollowTarget": {"FollowTargetOBJ": "/Goal", "FollowSpeed": 5,
       "BackgroundROOTS": ["/Backdrop/Layer0", "/Backdrop/Layer1", "/Backdrop/Layer2")",
                    roots, "]}}}");
  };
  openObjects(scene(R"(, "/Backdrop/Layer3", "/Backdrop/Layer4", "/Backdrop/Layer5")"));
  const Vec3 start = object("Backdrop/Layer2").position();
  runFrames(1);
  // One frame covers a tenth of the 10 units to the goal along x; the equal distance along y is
  // ignored.
  EXPECT_THAT(object("Eye").position(), IsNear(Vec2{1, 0}, 1e-4));
  EXPECT_THAT(object("Backdrop/Layer2").position() - start, IsNear(Vec2{0.5f, 0}, 1e-4));

  // With three roots the scene must fail to open, and the error has to name the field.
  EXPECT_FALSE(tryOpenObjects(scene("")));
  EXPECT_THAT(takeErrors(), testing::HasSubstr("BackgroundROOTS"));
}

}  // namespace
}  // namespace game
