// Input played from a text, one event a line:
//
//   <seconds> down|up|tap <Left|Right|A|S|D|W|Escape>
//   <seconds> press|move|release|click <x> <y>     # the mouse, in pixels from the top left
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/input.h"

namespace platform {

class InputScript {
 public:
  InputScript() = default;
  // Throws DataError naming `file` and the line.
  InputScript(std::string_view text, std::string_view file);

  // A made-up player for soak runs, the same for the same seed: he takes the first perk, then runs
  // mostly right, jumps, attacks, dashes and turns at random, and closes hints, until `seconds`.
  static InputScript random(std::uint64_t seed, double seconds);

  // Pushes the events due by that many unscaled seconds into the run.
  void playUntil(double seconds, Input& input);

 private:
  struct Timed {
    double time;
    InputEvent event;
  };
  std::vector<Timed> events_;
  std::size_t next_ = 0;
};

}  // namespace platform
