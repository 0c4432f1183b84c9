// The seeded random numbers.
#include "platform/random.h"

#include <cmath>

#include "platform/engine.h"

namespace platform {

// SplitMix64. The standard library's distributions differ between vendors; this does not.
std::uint64_t RandomSequence::next() {
  std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
  z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
  return z ^ (z >> 31);
}

int RandomSequence::nextInt(int low, int high) {
  // An empty or reversed range gives low and uses up no number of the sequence.
  if (high <= low) return low;
  // Widened first, as the distance can overflow an int: from -2000000000 to 2000000000 it is
  // 4000000000.
  const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
  // The remainder is below span, so high is never returned: 0 to 3 gives 0, 1 or 2.
  return static_cast<int>(low + static_cast<std::int64_t>(next() % span));
}

float RandomSequence::nextFloat(float low, float high) {
  // The top 24 bits fit a float exactly, and dividing by their largest value lets both low and
  // high come up.
  constexpr float kLargest = (1 << 24) - 1;
  return std::lerp(low, high, static_cast<float>(next() >> 40) / kLargest);
}

int randomInt(int low, int high) { return Engine::current().random().nextInt(low, high); }
float randomFloat(float low, float high) { return Engine::current().random().nextFloat(low, high); }

}  // namespace platform
