// A one-shot trigger volume that sends "Active" to its targets, such as the gate that closes an arena.
#pragma once

#include "level/trigger_kit.h"

namespace game {

class TriggerActive : public Component {
 public:
  std::vector<Ref<Object>> activeOBJ;

  void onTriggerEnter(Shape& other) override;
};

}  // namespace game
