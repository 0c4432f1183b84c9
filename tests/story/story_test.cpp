// The description of the story tests' listener owner.
#include "tests/story/story_test.h"

#include "platform/describe.h"

namespace game {

COMPONENT(ControlWatch) { STATE(heard); }

}  // namespace game
