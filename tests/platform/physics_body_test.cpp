// Bodies and joints, and how they and their objects follow each other.
#include <limits>

#include "platform/box2d/twins.h"
#include "tests/platform/physics_test.h"

namespace platform {
namespace {

using testing::HasSubstr;
using BodyTest = PhysicsTest;
using JointTest = PhysicsTest;

TEST_F(BodyTest, ForcesActForOneStepOnTheAuthoredMassWithTheInertiaOfTheShapes) {
  openObjects(R"({"name": "a", "position": [3, 0], "scale": [2, 1], "components": {
      "Body": {"mass": 4, "gravityScale": 0, "spinDrag": 0}, "BoxShape": {"offset": [0.5, 0]},
      "CircleShape": {"trigger": true, "radius": 9}}})");
  // The scale makes the unit box 2 by 1, so this is 4 * 5 / 12 = 1.67; the trigger circle, large
  // as it is, must add nothing.
  const float inertia = 4 * (2 * 2 + 1 * 1) / 12.f;
  // The box's centre lies at x = 3 + 0.5 * 2 = 4, so a push at x = 5 has a lever of 1 and a torque
  // of 100. One step of 0.02 s gives a speed of 100 * 0.02 / 4 = 0.5; if the force lasted for the
  // three frames it would be 1.5.
  body("a").pushAt({0, 100}, {5, 0});
  runFrames(3);
  EXPECT_THAT(body("a").velocity(), IsNear(Vec2{0, 0.5f}, 1e-4));
  EXPECT_NEAR(body("a").spin(), toDegrees(100 * 0.02f / inertia), 0.01);

  // The push adds 200 * 0.02 / 4 = 1 along x and takes the 0.5 off y. It acts at the centre of
  // mass, so the twist alone has to cancel the spin.
  body("a").push({200, -100});
  body("a").twist(-100);
  runFrames(3);
  EXPECT_THAT(body("a").velocity(), IsNear(Vec2{1, 0}, 1e-4));
  EXPECT_NEAR(body("a").spin(), 0, 0.01);
}

TEST_F(BodyTest, KindsAndSettingsChangeWhileTheGameRuns) {
  openObjects(R"({"name": "a", "position": [0, 0, 3]})");
  Body& a = object("a").add<Body>();
  a.setGravityScale(2);
  runSeconds(1);
  EXPECT_THAT(a.velocity(), IsNear(worldGravity() * 2, 1e-3));

  // Turning kinematic drops the speed of the fall, and a kinematic body ignores forces, so it must
  // not move at all in these frames.
  a.setKind(Body::Kind::Kinematic);
  const Vec3 stopped = object("a").position();
  a.push({100, 0});
  runFrames(5);
  EXPECT_EQ(object("a").position(), stopped);
  a.setVelocity({2, 0});
  a.setSpin(90);
  runSeconds(1);
  EXPECT_THAT(object("a").position(), IsNear(Vec3(stopped.x + 2, stopped.y, 3), 1e-3));
  EXPECT_NEAR(angleOf("a"), 90, 0.01);

  // The velocity of 2 outlives the change of kind, and one step of drag divides it by 1 + 0.02 * 5
  // = 1.1. The lock has to stop the spin at once: at 90 degrees a second, one more step would show
  // as 91.8.
  a.setKind(Body::Kind::Dynamic);
  a.setGravityScale(0);
  a.setDrag(5);
  a.setLockRotation(true);
  runFrames(1);
  EXPECT_THAT(a.velocity(), IsNear(Vec2{2 / 1.1f, 0}, 1e-3));
  EXPECT_NEAR(angleOf("a"), 90, 0.01);
}

TEST_F(BodyTest, ADisabledBodyPausesWithItsShapesAndADeactivatedOneStops) {
  openObjects(kCrate);
  runFrames(10);
  const Vec2 paused = at("crate"), velocity = body("crate").velocity();
  // While disabled the body takes no gravity and forgets the push, and searches miss its shape.
  // Enabled again, it goes on with the velocity it had, plus one step of gravity, 10 * 0.02 = 0.2.
  body("crate").setEnabled(false);
  body("crate").push({500, 0});
  EXPECT_EQ(namesOf(shapesAt(paused)), "");
  runFrames(10);
  body("crate").setEnabled(true);
  EXPECT_EQ(namesOf(shapesAt(paused)), "crate");
  runFrames(1);
  EXPECT_THAT(body("crate").velocity(), IsNear(velocity + Vec2{0, -0.2f}, 1e-4));

  // Unlike disabling the body, deactivating its object discards the velocity, so one step of
  // gravity is all that is left.
  object("crate").setActive(false);
  object("crate").setActive(true);
  runFrames(1);
  EXPECT_THAT(body("crate").velocity(), IsNear(Vec2{0, -0.2f}, 1e-4));
}

TEST_F(BodyTest, ALockedXHoldsAgainstAPusherButStillFallsAndFollowsTeleports) {
  openOnFloor(joinText(kCrate, R"(, {"name": "post", "position": [2, 2],
      "components": {"Body": {"lockX": true}, "BoxShape": {}}})"));
  runSeconds(1);
  // The crate slides until it meets the post: with the post at x = 2 and both boxes 1 wide, it
  // stops at x = 1. A post that gave way would let it go further.
  for (int i = 0; i < 100; ++i) {
    body("crate").push({60, 0});
    runFrames(1);
  }
  EXPECT_THAT(at("post"), IsNear(Vec2{2, 0.5f}, 0.03));
  EXPECT_NEAR(at("crate").x, 1, 0.05);

  // A position set by the game overrides the lock, which from then on holds the new x of 5.
  object("post").setPosition({5, 2, 0});
  runSeconds(1);
  EXPECT_THAT(at("post"), IsNear(Vec2{5, 0.5f}, 0.03));
  // Once unlocked it slides: 0.2 s at speed 3 would bring it to 5.6 without friction, and 5.3
  // leaves room for that.
  body("post").setLockX(false);
  body("post").setVelocity({3, 0});
  runFrames(10);
  EXPECT_GT(at("post").x, 5.3);
}

TEST_F(BodyTest, ARiderIsCarriedAndReparentedWithoutLosingContactOrSpeed) {
  // The place 900 out, the turned and scaled follower and the odd sizes make the change between
  // local and world poses round badly. A rider that took such rounding for a teleport would lose
  // its contact or its speed.
  openObjects(
      R"({"name": "lift", "position": [900, -0.5], "components": {"BoxShape": {"size": [20, 1], "friction": 0}}},
      {"name": "follower", "position": [3.3, 7.7], "rotation": 17, "scale": [0.7, 0.7]},
      {"name": "rider", "position": [900, 0.6], "scale": [1.1, 1.1], "components": {"Body": {"lockRotation": true}, "Feeler": {}},
       "children": [{"name": "feet", "position": [0.1, 0], "components": {"CircleShape": {}}}]})");
  Object& rider = object("rider");
  Feeler& heard = feeler("rider");
  runSeconds(1);
  const float height = rider.position().y;
  rider.get<Body>()->setVelocity({1, 0});
  heard.stays = 0;
  // The lift has no friction, so the rider is carried by its parent alone. Over 100 steps that
  // brings 5 to the right and 10 down, and its own speed of 1 adds 2 in those 2 s: 900 + 5 + 2 =
  // 907.
  for (int i = 0; i < 100; ++i) {
    rider.setParent(nullptr);
    rider.setParent(object("follower"));
    for (const char* mover : {"lift", "follower"}) object(mover).moveBy({0.05f, -0.1f, 0});
    runFrames(1);
  }
  EXPECT_EQ(heard.take(), "+lift");
  // One stay for each of the 100 steps, and a single begin above, prove that reparenting twice in
  // a frame did not break the touch even for one step.
  EXPECT_EQ(heard.stays, 100);
  EXPECT_THAT(rider.get<Body>()->velocity(), IsNear(Vec2{1, 0}, 1e-3));
  EXPECT_THAT(rider.position(), IsNear(Vec2{907, height - 10}, 0.03));
}

// Placed by the game, a kinematic body goes there by velocity: it arrives exactly, friction carries
// its sleeping rider along, and only a move longer than a step allows is a jump.
TEST_F(BodyTest, AKinematicBodyPlacedByTheGameGlidesThereWithItsRiderAndJumpsOnlyFar) {
  openObjects(R"({"name": "lift", "position": [0, -0.5], "components": {"Body": {"kind": "Kinematic"},
                      "BoxShape": {"size": [8, 1]}}},
      {"name": "crate", "position": [0, 0.5], "components": {"Body": {}, "BoxShape": {}}})");
  // Long enough for the crate to land and fall asleep, so the lift's first move has to wake it.
  runSeconds(2);
  for (int i = 0; i < 100; ++i) {
    object("lift").moveBy({0.04f, 0, 0});
    runFrames(1);
    ASSERT_THAT(at("lift"), IsNear(Vec2{0.04f * static_cast<float>(i + 1), -0.5f}, 1e-4));
  }
  // The speed used for gliding, 0.04 / 0.02 = 2, is not left behind as the body's velocity, or the
  // lift would drift on without being moved.
  EXPECT_EQ(body("lift").velocity(), Vec2{});
  // The crate slips until friction has brought it up to speed, so it may lag behind the lift's 4.
  EXPECT_GT(at("crate").x, 3);
  EXPECT_NEAR(at("crate").y, 0.5, 0.02);

  const float crateX = at("crate").x;
  // From 4 this leads to 34 within one step. The crate keeps its own speed of about 2, worth 0.04
  // in that step, which is why its x may differ by up to 0.1.
  object("lift").moveBy({30, 0, 0});
  runFrames(1);
  EXPECT_THAT(at("lift"), IsNear(Vec2{34, -0.5}, 1e-4));
  EXPECT_NEAR(at("crate").x, crateX, 0.1) << "a jump carries nothing";
}

TEST_F(BodyTest, ASleeperWakesForWhateverHappensToItsGround) {
  const std::function<void()> changes[] = {
      [&] {
        object("floor").moveBy({0, -3, 0});
      },
      [&] {
        object("floor").moveBy({0, 0.3f, 0});
      },
      [&] { shape("floor").setTrigger(true); },
      [&] {
        object("crate").moveBy({0, 3, 0});
      },
      [&] {
        copyObject(object("floor"), {0, 1.2f, 0}).setLocalScale({0.01f, 1, 1}), object("floor").destroy();
      }};
  for (const auto& change : changes) {
    // A new scene for each change, as some of them destroy the floor or move it away; 3 s then let
    // the crate land and fall asleep.
    openOnFloor(kCrate);
    runSeconds(3);
    change();
    // Taken after the change, so that the crate's own teleport does not count as waking up. A free
    // fall of 15 frames covers more than 0.4, well over the 0.1 asked for.
    const Vec2 before = at("crate");
    runFrames(15);
    EXPECT_GT((at("crate") - before).length(), 0.1) << "change " << &change - changes;
  }
}

TEST_F(BodyTest, NestedDynamicBodiesGoTheirOwnWayAndKinematicOnesAreCarried) {
  openObjects(R"({"name": "limb", "position": [2, 0], "components": {"Body": {"gravityScale": 0}}},
      {"name": "trunk", "components": {"Body": {}}, "children": [
          {"name": "hat", "position": [0, 1], "components": {"Body": {"kind": "Kinematic"}, "CircleShape": {}}}]})");
  // The limb has no gravity, so a limb that stays at (2, 0) while its parent falls shows that a
  // dynamic body ignores its parent's motion. The kinematic hat gets both: the trunk's fall and 1
  // to the right by its own velocity.
  object("limb").setParent(object("trunk"));
  body("trunk/hat").setVelocity({1, 0});
  runSeconds(1);
  // Speed is raised before the move in each step, so 50 steps add up to 10 * 0.02 * 0.02 * (50 *
  // 51 / 2) = 5.1, not the 5 of the exact formula.
  EXPECT_NEAR(at("trunk").y, -5.1, 1e-3);
  EXPECT_THAT(at("trunk/limb"), IsNear(Vec2{2, 0}, 1e-4));
  EXPECT_THAT(at("trunk/hat"), IsNear(at("trunk") + Vec2{1, 1}, 1e-3));
  EXPECT_EQ(namesOf(shapesAt(at("trunk/hat"))), "hat");
}

// Bodies are written back parents first, so that one moving by itself on a moving parent is carried
// in the same step, however the tree changed since they were last sorted.
TEST_F(BodyTest, ABodyMovedUnderAnotherIsCarriedByItFromTheNextStep) {
  openObjects(R"({"name": "hat", "position": [0, 1], "components": {
                      "Body": {"kind": "Kinematic", "neverSleeps": true}, "CircleShape": {}}},
      {"name": "trunk", "components": {"Body": {"gravityScale": 0}, "CircleShape": {}}},
      {"name": "cart", "position": [5, 0]})");
  body("hat").setVelocity({0, 1});
  body("trunk").setVelocity({2, 0});
  runFrames(3);
  // The hat comes before the trunk in the scene, so it has to be sorted anew to be written back
  // after its parent.
  object("hat").setParent(object("trunk"));
  for (int i = 0; i < 6; ++i) {
    runFrames(1);
    // Compares Box2D's own position with the object's. Were the hat written back first, the two
    // would differ by the trunk's step of 2 * 0.02 = 0.04.
    const Vec2 simulated = box2d::fromBox(box2d::BodyTwin::of(body("trunk/hat")).simulated().GetPosition());
    EXPECT_THAT(simulated, IsNear(at("trunk/hat"), 1e-4));
  }
  // Also when one above it gets another parent.
  const box2d::BodyTwin& hat = box2d::BodyTwin::of(body("trunk/hat"));
  EXPECT_EQ(hat.depth(), 1);
  // The cart has no Body and still adds one, so depth counts the objects above, not the bodies. It
  // is right at once, without a frame in between.
  object("trunk").setParent(object("cart"));
  EXPECT_EQ(hat.depth(), 2);
  object("cart/trunk").setParent(nullptr);
  EXPECT_EQ(hat.depth(), 1);
}

TEST_F(BodyTest, ABodyTurnsWheneverTheGameTurnsItsObjectOrOneAbove) {
  openObjects(R"({"name": "p", "children": [{"name": "a", "components": {
      "Body": {"gravityScale": 0}, "BoxShape": {}}}]})");
  const b2Body& simulated = box2d::BodyTwin::of(body("p/a")).simulated();
  // Box2D's angle is in world space, so a turn of the parent adds to the child's own: 45 - 30 =
  // 15, and back to -30 when the parent stands straight again.
  auto turn = [&](const char* path, float degrees, float expected) {
    object(path).setLocalRotation(Rotation::aboutZ(degrees));
    runFrames(1);
    EXPECT_NEAR(toDegrees(simulated.GetAngle()), expected, 1e-3) << path << ' ' << degrees;
  };
  for (float degrees : {90.f, 0.f, 90.f, -30.f}) turn("p/a", degrees, degrees);
  turn("p", 45, 15);
  turn("p", 0, -30);
}

TEST_F(BodyTest, ASpinningBodyStaysMirroredHoweverItWasMirrored) {
  for (const auto& [parent, own] : {std::pair{R"("scale": [1, 1])", R"("rotation": [0, 180, 0])"},
                                    {R"("scale": [1, 1])", R"("scale": [-1, 1])"},
                                    {R"("scale": [-1, 1])", R"("rotation": 0)"},
                                    {R"("rotation": [0, 180, 0])", R"("rotation": 0)"}}) {
    SCOPED_TRACE(joinText(parent, ' ', own));
    openObjects(
        joinText(R"({"name": "p", )", parent, R"(, "children": [{"name": "a", )", own, R"(, "components": {
        "Body": {"kind": "Kinematic"}, "CircleShape": {"offset": [2, 0]}}}]})"));
    EXPECT_EQ(namesOf(shapesAt({-2, 0})), "a");
    body("p/a").setSpin(90);
    runSeconds(1);
    // Mirroring takes (2, 1) to (-2, 1), and the quarter turn takes that to (-1, -2). The point
    // lies off the axis so that a half turn in the plane, which would end at (1, -2), cannot pass
    // for a mirror.
    EXPECT_THAT(object("p/a").toWorld({2, 1, 0}), IsNear(Vec2{-1, -2}, 1e-3));
    EXPECT_EQ(namesOf(shapesAt({0, -2})), "a");
  }
}

TEST_F(BodyTest, ItIsDrawnBetweenItsLastTwoSteps) {
  openObjects(R"({"name": "a", "components": {"Body": {"kind": "Kinematic"}}})");
  body("a").setVelocity({10, 0});
  // A frame of 0.025 s holds one step and leaves 0.005 s, a quarter of the next. The step moved
  // the object to 0.2, and it is drawn a quarter of the way there, at 0.05.
  engine.runFrame(0.025);
  EXPECT_THAT(object("a").position() + object("a").drawOffset(), IsNear(Vec2{0.05f, 0}, 1e-4));
}

TEST_F(BodyTest, AShapeChangesHandsAsBodiesComeAndGo) {
  openOnFloor(
      R"({"name": "p", "position": [0, 3], "children": [{"name": "a", "components": {"BoxShape": {}}}]})");
  runFrames(5);
  EXPECT_EQ(at("p/a").y, 3);
  // Until now the shape had no body above it and hung in the air; the new body takes over the
  // shape of its child and makes it fall.
  object("p").add<Body>();
  EXPECT_EQ(shape("p/a").body().get(), &body("p"));
  runSeconds(2);
  EXPECT_NEAR(at("p/a").y, 0.5, 0.03);

  // Without the body the shape stands still where it is and can be found, but two shapes that
  // cannot move have no contact, so the floor hears it end.
  body("p").removeFromObject();
  runFrames(2);
  EXPECT_EQ(feeler("floor").take(), "+a -a");
  EXPECT_EQ(namesOf(shapesAt({0, 0.5f})), "a");
}

TEST_F(BodyTest, ACorpseShrunkToAPointStillRestsOnTheGround) {
  openObjects(R"({"name": "ground", "position": [-2, -1], "components": {"Terrain": {"rows": ["#", "####"]}}},
      {"name": "a", "position": [0.5, 1], "components": {"Body": {}, "CircleShape": {"offset": [0, -0.5]}}})");
  runSeconds(1);
  component<CircleShape>("a").setRadius(0.0001f);
  runSeconds(3);
  // The circle's centre is 0.5 below its object, so with almost no radius left the object comes to
  // rest 0.5 above the ground.
  EXPECT_THAT(at("a"), IsNear(Vec2{0.5f, 0.5f}, 0.03));
}

TEST_F(BodyTest, SenselessNumbersNeverReachTheSimulation) {
  openOnFloor(kCrate);
  constexpr float kInfinite = std::numeric_limits<float>::infinity();
  for (float bad : {std::nanf(""), kInfinite, -kInfinite, 3e38f, 1e-30f, 0.f, -1.f}) {
    const std::function<void()> abuses[] = {
        [&] {
          body("crate").setVelocity({bad, bad}), body("crate").setSpin(bad);
        },
        [&] {
          body("crate").setMass(bad), body("crate").pushAt({bad, 1}, {1, bad});
        },
        [&] {
          component<BoxShape>("crate").setSize({bad, 1});
        },
        [&] {
          component<BoxShape>("crate").setSize({1, 1}), object("crate").setPosition({bad, 0, 0});
        },
        [&] {
          object("crate").setPose({}, {}), object("crate").setLocalScale({1, bad, 1});
        },
        [&] {
          castRay({}, {bad, 1}, bad), castLine({bad, 0}, {}), shapesInBox({}, {bad, bad}, bad);
        }};
    for (const auto& abuse : abuses) {
      abuse();
      // Two frames after each abuse, so that whatever got through would be used by the simulation
      // before the next call replaces it.
      runFrames(2);
    }
  }
  EXPECT_THAT(takeErrors(), HasSubstr(R"("crate": BoxShape: too large or too far out)"));

  // The crate must still work as usual. Velocity and spin are cleared first, since some of the
  // values in the list are finite and can be taken.
  object("crate").setPose({0, 1, 0}, {});
  body("crate").setVelocity({});
  body("crate").setSpin(0);
  runSeconds(1);
  EXPECT_THAT(at("crate"), IsNear(Vec2{0, 0.5f}, 0.03));
}

TEST_F(BodyTest, BadFieldsAreRefusedByName) {
  // Each pair holds the components and a part of the complaint they must cause. The row is counted
  // from 0 and the character from 1, so the x in the second row is character 2 of rows[1].
  for (const auto& [components, complaint] : std::vector<std::pair<std::string, std::string>>{
           {R"("Body": {"mass": 0})", R"("mass" must be)"},
           {R"("Body": {}, "Body#2": {})", "only one Body"},
           {R"("Shape": {})", "unknown component"},
           {R"("BoxShape": {"size": [1, -1]})", R"("size" must be)"},
           {R"("CircleShape": {"friction": -1})", R"("friction" must be)"},
           {R"("PolygonShape": {"points": [[0, 0], [1, 1], [2, 2]]})", "enclose nothing"},
           {R"("PolygonShape": {"points": [[0, 0], [3, 1], [3, 0], [0, 2]]})", "cross each other"},
           {R"("ChainShape": {"points": [[0, 0]]})", "at least 2"},
           {R"("Terrain": {"rows": ["##", "#x"]})", R"("rows[1]": character 2)"},
           {R"("TerrainView": {})", "no shape"},
           {R"("Weld": {})", "needs a Body"},
           {R"("Body": {}, "Hinge": {"other": "."})", "another Body"},
           {R"("Body": {}, "Hinge": {"limits": [10, -10]})", R"("limits" must be)"},
           {R"("Body": {}, "Spring": {"frequency": 0})", R"("frequency" must be)"}}) {
    EXPECT_FALSE(tryOpenObjects(R"({"name": "a", "components": {)" + components + "}}"));
    EXPECT_THAT(takeErrors(), testing::AllOf(HasSubstr(R"(object "a")"), HasSubstr(complaint)));
  }
}

TEST_F(BodyTest, ABodyWhoseMotionTurnsNonFiniteIsReportedAndFrozenWhereItWas) {
  openOnFloor(joinText(kCrate, R"(, {"name": "falling", "position": [0, 8], "components": {
      "Body": {}, "BoxShape": {}}})"));
  runFrames(5);
  const Vec2 stopped = at("falling");
  // A force beyond what Box2D can take, which makes its speed no longer a number.
  box2d::BodyTwin::of(body("falling"))
      .simulated()
      .ApplyForceToCenter({std::numeric_limits<float>::infinity(), 0}, true);
  runFrames(1);
  EXPECT_THAT(takeErrors(), HasSubstr("object \"falling\": Body: the Body's motion is no longer finite"));
  runSeconds(1);
  // Frozen where it stood before the bad step, without gravity. The crate, the ray and the empty
  // error text show that the rest goes on and that the fault is reported once.
  EXPECT_EQ(at("falling"), stopped);
  EXPECT_EQ(body("falling").velocity(), Vec2{});
  EXPECT_THAT(at("crate"), IsNear(Vec2{0, 0.5f}, 0.05));
  EXPECT_TRUE(castRay({0, 20}, {0, -1}, 30));
  EXPECT_EQ(takeErrors(), "");
}

TEST_F(JointTest, AHingeSwingsToItsLimitWhichIsMirroredWithItsObject) {
  for (const float side : {1.f, -1.f}) {
    // The anchor is 1 to the left in the arm's own space; with the position and the scale both
    // taking the sign of side, it lands at (0, 5) either way, and the limit of -30 turns into +30
    // for the mirrored arm.
    openObjects(joinText(R"({"name": "arm", "position": [)", side, R"(, 5], "scale": [)", side, R"(, 1],
        "components": {"Body": {}, "BoxShape": {"size": [2, 0.2]}, "Hinge": {"anchor": [-1, 0], "limits": [-30, 80]}}})"));
    for (int round = 0; round < 2; ++round) {
      runSeconds(2);
      EXPECT_NEAR(angleOf("arm"), -30 * side, 2.5);
      EXPECT_THAT(component<Hinge>("arm").anchorPoint(), IsNear(Vec2{0, 5}, 0.01));
      // Switching off and on must not take the hanging pose as the new zero: the limit would then
      // let the arm sink by another 30 degrees in the second round.
      object("arm").setActive(false);
      object("arm").setActive(true);
    }
    component<Hinge>("arm").setEnabled(false);
    runSeconds(1);
    EXPECT_LT(component<Hinge>("arm").anchorPoint().y, 1);
  }
}

TEST_F(JointTest, AHingeConnectsToANewBodyAndLetsGoWhenThatIsDestroyed) {
  openObjects(R"({"name": "spike"}, {"name": "limb", "components": {"Body": {}, "CircleShape": {},
      "Hinge": {"enabled": false, "anchor": [0, 0.5]}}})");
  runFrames(10);
  Hinge& hinge = component<Hinge>("limb");
  const Vec2 pinned = hinge.anchorPoint();
  hinge.setEnabled(true);
  object("spike").add<Body>().setKind(Body::Kind::Kinematic);
  // The hinge was enabled before it had anything to connect to, so this changes a hinge already at
  // work. The anchor then has to follow the spike, 1 in 1 s.
  hinge.connectTo(body("spike"));
  body("spike").setVelocity({1, 0});
  runSeconds(1);
  EXPECT_THAT(hinge.anchorPoint(), IsNear(pinned + Vec2{1, 0}, 0.01));

  object("spike").destroy();
  runFrames(1);
  // With its other body gone, a hinge that is enabled again must not pin the limb to the world:
  // the limb falls about 5 in this second.
  hinge.setEnabled(false);
  hinge.setEnabled(true);
  runSeconds(1);
  EXPECT_LT(hinge.anchorPoint().y, pinned.y - 4);
}

TEST_F(JointTest, ASpringSagsUnderItsWeightAndAWeldHoldsRigidly) {
  openObjects(
      R"({"name": "hook", "position": [0, 5], "components": {"Body": {"kind": "Static"}, "BoxShape": {}}},
      {"name": "bob", "position": [0, 3], "components": {"Body": {"mass": 7},
          "Spring": {"other": "../hook", "frequency": 1, "damping": 1}}},
      {"name": "sign", "position": [0.8, 5], "rotation": 20,
       "components": {"Body": {}, "BoxShape": {}, "Feeler": {}, "Weld": {"other": "../hook"}}})");
  runSeconds(3);
  // The sag is gravity / (2 * pi * frequency)^2 = 10 / 39.5 = 0.25, whatever the mass, as the
  // stiffness follows from the frequency.
  EXPECT_NEAR(at("bob").y, 3 - 10 / std::pow(2 * std::numbers::pi, 2), 0.01);
  EXPECT_THAT(at("sign"), IsNear(Vec2{0.8f, 5}, 0.01));
  EXPECT_NEAR(angleOf("sign"), 20, 0.1);
  // The sign overlaps the hook, being 0.8 away where the two boxes need 1, yet hears nothing:
  // bodies joined by a weld do not collide.
  EXPECT_EQ(feeler("sign").take(), "");

  const Vec2 hanging = at("bob");
  // The spring has to keep its first rest position through both changes; measured from the hanging
  // place, the bob would sag by another 0.25.
  for (Body::Kind kind : {Body::Kind::Kinematic, Body::Kind::Dynamic}) {
    body("bob").setKind(kind);
    runSeconds(1);
    EXPECT_THAT(at("bob"), IsNear(hanging, 0.01));
  }
}

}  // namespace
}  // namespace platform
