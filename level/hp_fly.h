// The trigger that wakes the flying life carrier as the hero passes.
#pragma once

#include "level/trigger_kit.h"

namespace game {

class HPFly : public Component {
 public:
  Ref<Object> Dragon;

  void onTriggerEnter(Shape& other) override;
};

}  // namespace game
