// The description of the probe component and its tuning.
#include "tests/platform/probe.h"

#include "platform/describe.h"

namespace platform {

ENUM(ProbeTuning::Mood, "Calm", "Wild");
RECORD(ProbeTuning) { FIELDS(mood, speed); }

COMPONENT(Probe) {
  FIELDS(number, color, target, others, tuning, shared, event);
  STATE(counter);
  OPERATIONS(Ping, TakeInt, TakeFloat, TakeTexts, TakeVec2, TakeVec3, TakeObject, PingTwice);
}

}  // namespace platform
