// The physics world's own bookkeeping: which bodies take part in a step, how pieces are found to
// meet, and Box2D's clocks.
#include <box2d/box2d.h>

#include <random>

#include "platform/box2d/world.h"
#include "tests/platform/physics_test.h"

namespace platform {
namespace {

using box2d::BodyTwin;
using box2d::world;

using WorldTest = PhysicsTest;

// Whatever Box2D wakes, the stack on a crate set moving, a kinematic pusher, a joint let go or ground
// taken away, takes part
// in the next step; whatever sleeps is left alone.
TEST_F(WorldTest, EveryAwakeBodyTakesPartInTheStepsAndNoSleeperDoes) {
  std::string stack;
  for (int row = 0; row < 6; ++row)
    stack += joinText(R"(, {"name": "crate", "position": [)", 0.05 * row, ", ", 0.5 + row,
                      R"(], "components": {"Body": {}, "BoxShape": {}}})");
  openOnFloor(R"({"name": "pusher", "position": [-6, 0.5], "components": {"Body": {"kind": "Kinematic"},
                      "BoxShape": {}}},
      {"name": "hanging", "position": [8, 3], "components": {"Body": {}, "BoxShape": {}, "Hinge": {}}})" +
              stack);
  auto check = [&](const char* when) {
    for (const Ref<Body>& body : findAllByType<Body>()) {
      const BodyTwin* twin = &BodyTwin::of(*body);
      const bool listed = std::ranges::count(world().moving, twin) == 1;
      ASSERT_EQ(listed, twin->simulated().IsAwake()) << when << ": " << body->object().name() << " at "
                                                     << testing::PrintToString(body->object().position());
    }
  };
  const std::function<void()> events[] = {
      [&] { body("crate").setVelocity({0.5f, 0}); },  [&] { body("pusher").setVelocity({3, 0}); },
      [&] { body("pusher").setVelocity({}); },        [&] { component<Hinge>("hanging").setEnabled(false); },
      [&] { object("floor").moveBy({0, -0.2f, 0}); },
  };
  ASSERT_TRUE(runUntil([&] { return world().moving.empty(); }, 20)) << "all settle";
  for (const auto& event : events) {
    event();
    for (int step = 0; step < 250; ++step) {
      runFrames(1);
      check(joinText("event ", &event - events, ", step ", step).c_str());
    }
  }
  EXPECT_TRUE(world().moving.empty()) << "all have settled";
}

// Telling a sleeping body each step what it already does (a door held where it stands, a crate told to
// keep still) leaves it asleep and out of the steps; anything new takes effect in the next step.
TEST_F(WorldTest, SayingAgainWhatABodyDoesLeavesItAsleep) {
  openOnFloor(R"({"name": "door", "position": [-6, 3], "components": {"Body": {"kind": "Kinematic"},
                      "BoxShape": {}}},
      {"name": "crate", "position": [4, 0.5], "components": {"Body": {}, "BoxShape": {}}})");
  ASSERT_TRUE(runUntil([&] { return world().moving.empty(); }, 20)) << "all settle";
  for (int step = 0; step < 20; ++step) {
    for (const char* name : {"door", "crate"}) {
      body(name).setVelocity({});
      body(name).setSpin(0);
    }
    ASSERT_TRUE(world().moving.empty()) << "nothing new to step, step " << step;
    runFrames(1);
    ASSERT_TRUE(world().moving.empty()) << "step " << step;
    for (const char* name : {"door", "crate"})
      ASSERT_FALSE(BodyTwin::of(body(name)).simulated().IsAwake()) << name << " step " << step;
  }
  for (const char* name : {"door", "crate"}) {
    Body& held = body(name);
    const float from = held.object().position().x;
    held.setVelocity({2, 0});
    runFrames(3);
    EXPECT_GT(held.object().position().x, from + 0.05f) << name << " moves at once";
    held.setVelocity({});
    held.setSpin(90);
    runFrames(3);
    EXPECT_NE(held.object().rotation(), Rotation{}) << name << " turns at once";
  }
}

// The short ways for circles and polygons agree with Box2D's own test away from the very edge.
TEST_F(WorldTest, CirclesAndPolygonsMeetAsBox2DSays) {
  openObjects(R"({"name": "probe", "components": {"CircleShape": {}}})");
  box2d::ShapeTwin& owner = box2d::ShapeTwin::of(shape("probe"));
  std::mt19937 random(7);
  std::uniform_real_distribution<float> spread(-3, 3), size(0.1f, 2), turn(-3.2f, 3.2f);
  b2PolygonShape box;
  b2CircleShape circle;
  int met = 0, tried = 0;
  for (int i = 0; i < 3000; ++i) {
    box.SetAsBox(size(random), size(random), {spread(random) / 3, spread(random) / 3}, turn(random));
    circle.m_radius = size(random);
    circle.m_p = {spread(random) / 3, 0};
    owner.frame.Set({spread(random), spread(random)}, turn(random));
    const b2Transform other({spread(random), spread(random)}, b2Rot(turn(random)));
    for (const auto& [piece, area] :
         {std::pair<b2Shape*, b2Shape*>{&circle, &box}, {&box, &circle}, {&circle, &circle}}) {
      box2d::Piece held;
      if (piece == &circle)
        held.form = circle;
      else
        held.form = box;
      held.owner = &owner;
      // Near the edge the two may round either way: a circle a little larger or smaller decides it.
      auto meetsWithRadius = [&](float change) {
        b2CircleShape changed = circle;
        changed.m_radius += change;
        const b2Shape* a = piece == &circle ? &changed : piece;
        const b2Shape* b = area == &circle ? &changed : area;
        return b2TestOverlap(a, 0, b, 0, owner.frame, other);
      };
      if (meetsWithRadius(-1e-3f) != meetsWithRadius(1e-3f)) continue;
      ++tried;
      const bool expected = b2TestOverlap(piece, 0, area, 0, owner.frame, other);
      met += expected;
      ASSERT_EQ(box2d::overlap(held, *area, other), expected) << "case " << i;
    }
  }
  EXPECT_GT(met, tried / 5);
  EXPECT_LT(met, tried * 4 / 5);
}

// Its per-stage timers read no clock; the engine times the whole step itself.
TEST_F(WorldTest, Box2DsTimersStaySilentAndTheEngineTimesTheStep) {
  openOnFloor(kCrate);
  runFrames(5);
  const b2Profile& profile = world().simulation.GetProfile();
  EXPECT_EQ(profile.step + profile.collide + profile.solve + profile.solveInit + profile.solveVelocity +
                profile.solvePosition + profile.broadphase + profile.solveTOI,
            0);
  EXPECT_GT(world().stepSeconds, 0);
}

// A scene opened after others plays as it does from a fresh start: the world it gets has no trace of
// the bodies that came and went before it, whose order would change the order contacts are solved in.
TEST_F(WorldTest, AScenePlaysTheSameAfterOtherScenesAsFromAFreshStart) {
  std::string pile;
  for (int n = 0; n < 12; ++n)
    pile += joinText(R"(, {"name": "crate)", n, R"(", "position": [)", 0.37 * (n % 4), ", ", 0.6 + 1.1 * n,
                     R"(], "rotation": )", 7 * n, R"(, "components": {"Body": {}, "BoxShape": {}}})");
  auto play = [&] {
    openOnFloor(pile.substr(1));
    runSeconds(3);
    std::string where;
    for (int n = 0; n < 12; ++n) where += testing::PrintToString(at(joinText("crate", n))) + ' ';
    return where;
  };
  const std::string fresh = play();
  std::string crowd;
  for (int n = 0; n < 40; ++n)
    crowd += joinText(R"(, {"name": "ball", "position": [)", n % 7 - 3, ", ", 1 + n,
                      R"(], "components": {"Body": {}, "CircleShape": {}}})");
  openOnFloor(crowd.substr(1));
  runSeconds(2);
  EXPECT_EQ(play(), fresh);
}

}  // namespace
}  // namespace platform
