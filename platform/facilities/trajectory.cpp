// The trajectory predictor.
#include "platform/trajectory.h"

#include "platform/describe.h"
#include "platform/log.h"
#include "platform/physics.h"

namespace platform {
namespace {
// Predicts where a thrown body lands by stepping its flight and casting a line along each step.
// The first hit ends it; otherwise the last point reached is returned as no landing.
constexpr int kMostIterations = 10000;
}  // namespace

COMPONENT(TrajectoryPredictor) { FIELDS(iterations, accuracy); }

std::string TrajectoryPredictor::problem() const {
  if (iterations < 1 || iterations > kMostIterations)
    return joinText("\"iterations\" runs from 1 to ", kMostIterations);
  return accuracy >= 0 && accuracy < 1 ? "" : "\"accuracy\" must be at least 0 and below 1";
}

TrajectoryPredictor::Landing TrajectoryPredictor::predict(Vec2 start, Vec2 velocity, Vec2 gravity,
                                                          float drag) const {
  // Shapes already touching the start are ignored, or the throw could end where it begins.
  const std::vector<Ref<Shape>> around = shapesAt(start);
  const ShapeFilter passesThrough = [&around](const Shape& shape) {
    return shape.trigger() || std::ranges::count(around, &shape, &Ref<Shape>::get) > 0;
  };
  // An accuracy of 0.98 gives steps of 0.02 seconds, so higher accuracy also shortens the flight
  // that the same iterations cover.
  const float seconds = 1 - accuracy;
  Vec2 point = start;
  for (int i = 0; i < iterations; ++i) {
    // Dividing by the drag term slows the body without ever reversing it, however large the drag.
    const Vec2 nextVelocity = (velocity + gravity * seconds) / (1 + drag * seconds);
    const Vec2 next = point + (velocity + nextVelocity) * (seconds / 2);
    if (const std::optional<Hit> hit = castLine(point, next, layers.value_or(anyLayer()), passesThrough))
      return {true, hit->point};
    point = next;
    velocity = nextVelocity;
  }
  return {false, point};
}

}  // namespace platform
