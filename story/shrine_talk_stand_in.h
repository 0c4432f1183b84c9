// Stands in for the hero's own talk at a shrine, which he does not have yet: in the showcase, walking
// into this trigger sends the shrine the same messages at the same times as his talk will.
#pragma once

#include "core/game.h"

namespace game {

class ShrineTalkStandIn : public Component {
 public:
  void onTriggerEnter(Shape& other) override;
  Routine TalkToNPC();

  Ref<Object> shrine;  // The shrine object, as the one he prays at.
  bool talking = false;
};

}  // namespace game
