// A one-shot trigger volume that lets go of the hero's run, so that he stops where it stands.
#pragma once

#include "level/trigger_kit.h"

namespace game {

class TriggerStop : public Component {
 public:
  void onTriggerEnter(Shape& other) override;
};

}  // namespace game
