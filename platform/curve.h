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

}  // namespace platform
