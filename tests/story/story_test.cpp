// The description of the story tests' stand-in for the hub.
#include "tests/story/story_test.h"

#include "platform/describe.h"

namespace game {

COMPONENT(ControlWatch) {
  STATE(stops, returns);
  OPERATIONS(StopPlayer, GetControl);
}

}  // namespace game
