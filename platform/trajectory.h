// Where a thrown thing will come down.
#pragma once

#include <optional>

#include "platform/object.h"

namespace platform {

class TrajectoryPredictor : public Component {
 public:
  struct Landing {
    bool hit = false;
    Vec2 point;  // Without a hit, where the path was given up.
  };

  int iterations = 150;
  float accuracy = 0.95f;  // Each iteration covers 1 - accuracy seconds of the flight.
  // What the path can meet: unless set, every layer but the one that queries ignore. Set in code.
  std::optional<Layers> layers;

  // The first point at which the path meets a shape. It passes through triggers, and through what it
  // starts inside (the thrower).
  Landing predict(Vec2 start, Vec2 velocity, Vec2 gravity, float drag = 0) const;

  std::string problem() const;
};

}  // namespace platform
