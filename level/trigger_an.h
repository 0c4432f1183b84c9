// A one-shot trigger volume that hides objects a moment after the hero walks in, and then goes.
#pragma once

#include "level/trigger_kit.h"

namespace game {

class TriggerAn : public Component {
 public:
  std::vector<Ref<Object>> AnOBJ;
  float Delay = 0;

  void onTriggerEnter(Shape& other) override;
  void An();
};

}  // namespace game
