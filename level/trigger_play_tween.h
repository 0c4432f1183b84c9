// A one-shot trigger volume that plays the tweens of several objects a moment after the hero walks in.
#pragma once

#include "level/trigger_kit.h"

namespace game {

class TriggerPlayTween : public Component {
 public:
  std::vector<Ref<Object>> DoOBJ;
  float Delay = 0;

  void onTriggerEnter(Shape& other) override;
  void Hien();
};

}  // namespace game
