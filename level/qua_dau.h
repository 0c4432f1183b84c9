// A zone where the crows come down to land as the hero comes.
#pragma once

#include "level/trigger_kit.h"
#include "platform/flock.h"

namespace game {

class QuaDau : public Component {
 public:
  Ref<BirdFlock> birds;
  HeroPresence hero;

  void onTriggerEnter(Shape& other) override;
  void onTriggerExit(Shape& other) override;
};

}  // namespace game
