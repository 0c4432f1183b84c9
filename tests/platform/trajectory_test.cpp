// The trajectory predictor against the exact parabola of a throw under constant gravity.
#include <cmath>

#include "platform/trajectory.h"
#include "tests/platform/probe.h"

namespace platform {
namespace {

using TrajectoryTest = ProbeTest;

// Where a throw from the origin comes down on a floor `depth` below it, and when.
Vec2 parabolaAt(Vec2 velocity, float fall, float t) { return {velocity.x * t, velocity.y * t - fall * t * t / 2}; }
float landingTime(Vec2 velocity, float fall, float depth) {
  return (velocity.y + std::sqrt(velocity.y * velocity.y + 2 * fall * depth)) / fall;
}

// With the bomb thrower's settings: 75 iterations of 0.05 s, so 3.75 s of flight at most. The thrower's
// own box around the launch point and a trigger on the way are passed through.
TEST_F(TrajectoryTest, TheLandingPointIsWhereTheExactParabolaMeetsTheFloorWithinTheIterations) {
  constexpr float kDepth = 2;
  openObjects(R"({"name": "thrower", "components": {"TrajectoryPredictor": {"iterations": 75, "accuracy": 0.95},
      "BoxShape": {"size": [1, 1]}}},
    {"name": "cloud", "position": [3, 3], "components": {"BoxShape": {"size": [3, 3], "trigger": true}}},
    {"name": "floor", "position": [0, -3], "components": {"BoxShape": {"size": [400, 2]}}})");
  const TrajectoryPredictor& predictor = component<TrajectoryPredictor>("thrower");
  const struct {
    Vec2 velocity;
    float fall;
  } throws[] = {{{6, 8}, 10}, {{-3, 4}, 30.f / 11}, {{5, 0}, 9.8f}, {{0.5f, 4}, 30.f / 9}, {{-9, 2}, 30}};
  for (const auto& test : throws) {
    const float t = landingTime(test.velocity, test.fall, kDepth);
    ASSERT_LT(t, 3.75f);
    const TrajectoryPredictor::Landing landing = predictor.predict({}, test.velocity, {0, -test.fall});
    EXPECT_TRUE(landing.hit) << test.velocity.x << ", " << test.velocity.y;
    EXPECT_THAT(landing.point, IsNear(parabolaAt(test.velocity, test.fall, t), 0.02)) << test.velocity.x << ", " << test.velocity.y;
  }

  // A flight longer than the iterations allow is given up on the parabola, after exactly 3.75 s.
  const Vec2 high{2, 30};
  ASSERT_GT(landingTime(high, 10, kDepth), 3.75f);
  const TrajectoryPredictor::Landing given = predictor.predict({}, high, {0, -10});
  EXPECT_FALSE(given.hit);
  EXPECT_THAT(given.point, IsNear(parabolaAt(high, 10, 3.75f), 1e-3));
}

// Told what it can meet, the path passes through everything else.
TEST_F(TrajectoryTest, ToldWhatItMeetsThePathPassesEverythingElse) {
  openObjects(R"({"name": "thrower", "components": {"TrajectoryPredictor": {}}},
    {"name": "hero", "layer": 8, "position": [4, -1], "components": {"BoxShape": {"size": [1, 2]}}},
    {"name": "floor", "layer": 9, "position": [0, -6], "components": {"BoxShape": {"size": [400, 2]}}})");
  TrajectoryPredictor& predictor = component<TrajectoryPredictor>("thrower");
  const Vec2 velocity{8, 0};
  EXPECT_THAT(predictor.predict({}, velocity, {0, -10}).point, IsNear(parabolaAt(velocity, 10, 3.5f / 8), 0.02))
      << "the side of the box";
  predictor.layers = Layers::of({9});
  EXPECT_THAT(predictor.predict({}, velocity, {0, -10}).point, IsNear(parabolaAt(velocity, 10, 1), 0.02));
}

}  // namespace
}  // namespace platform
