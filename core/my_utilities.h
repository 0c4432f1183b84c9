// Small sums the game classes share.
#pragma once

#include "core/game.h"

namespace game {

// The distances are squared: compare them with Square(range).
struct MyUtilities {
  static float DistanceVector2(Vec2 a, Vec2 b) { return (a - b).squaredLength(); }
  static float DistanceVector3(Vec3 a, Vec3 b) { return (a - b).squaredLength(); }
  static float Square(float a) { return a * a; }
};

// From `from` toward `to` by at most `most`, never past it.
inline Vec2 moveTowards(Vec2 from, Vec2 to, float most) {
  const Vec2 way = to - from;
  const float length = way.length();
  return length <= most || length == 0 ? to : from + way * (most / length);
}

}  // namespace game
