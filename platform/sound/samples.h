// A decoded sound clip.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct Samples {
  std::string name;
  int rate = 0, channels = 0;
  std::vector<std::int16_t> values;  // One for each channel, moment after moment.

  std::size_t moments() const { return values.size() / channels; }
  double seconds() const { return static_cast<double>(moments()) / rate; }
};

// These give no values when the file cannot be read.
Samples readWav(const std::string& path);
Samples readOgg(const std::string& path);

}  // namespace platform
