// A value that changes over time. In data, a table from times to values: {"0": 0, "0.3": 0.8, "1": 1}.
#pragma once

#include <vector>

#include "platform/codec.h"

namespace platform {

struct Curve {
  struct Key {
    float time, value;
  };
  std::vector<Key> keys;  // Earliest first.

  // Straight between keys, level before the first and after the last; 0 without keys.
  float at(float time) const;
};

PLATFORM_DECLARE_CODEC(Curve);

// Keyed values joined by cubic Hermite pieces, each key with the slope it leaves and arrives at. In
// data, a table from times to a value, [value, slope] or [value, slope in, slope out]; a key given as a
// bare value takes the slope of the chord between its neighbours (of its one neighbour at an end), so
// two bare keys make a straight line and [0, 0] keys at both ends an ease in and out.
struct SmoothCurve {
  struct Point {
    float value = 0, slopeIn = 0, slopeOut = 0;
    bool sloped = false;  // The slopes were given.
  };
  struct Key {
    float time;
    Point point;
  };
  std::vector<Key> keys;  // Earliest first.

  // Level before the first key and after the last; 0 without keys.
  float at(float time) const;
};

PLATFORM_DECLARE_CODEC(SmoothCurve);

}  // namespace platform
