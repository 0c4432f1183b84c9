// A one-shot trigger volume that shows objects a moment after the hero walks in, and then goes.
#pragma once

#include "level/trigger_kit.h"

namespace game {

class TriggerHien : public Component {
 public:
  std::vector<Ref<Object>> HienOBJ;
  float Delay = 0;

  void onTriggerEnter(Shape& other) override;
  void Hien();
};

}  // namespace game
