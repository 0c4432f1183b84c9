// The game's random numbers: one sequence, reproducible from the engine's seed.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// A generator of its own, for looks (particles, shakes) that must not disturb the game's sequence.
class RandomSequence {
 public:
  explicit RandomSequence(std::uint64_t seed = 0) : state_(seed) {}
  // From `low` up to but not including `high`; `low` when the range is empty.
  int nextInt(int low, int high);
  // From `low` to `high`, both included.
  float nextFloat(float low, float high);

 private:
  std::uint64_t next();
  std::uint64_t state_;
};

int randomInt(int low, int high);
float randomFloat(float low, float high);

inline bool chance(int percent) { return randomInt(0, 100) < percent; }

// An empty list gives a default value.
template <class T>
T randomMember(const std::vector<T>& list) {
  return list.empty() ? T() : list[randomInt(0, static_cast<int>(list.size()))];
}

}  // namespace platform
