#pragma once

#include "core/game.h"

namespace game {

// The distances are squared: compare them with Square(range).
struct MyUtilities {
  static float DistanceVector2(Vec2 a, Vec2 b) { return (a - b).squaredLength(); }
  static float DistanceVector3(Vec3 a, Vec3 b) { return (a - b).squaredLength(); }
  static float Square(float a) { return a * a; }
};

}  // namespace game
