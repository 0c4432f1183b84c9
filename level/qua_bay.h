// A zone where the crows fly off as the hero comes, and again every second while he stays.
#pragma once

#include "level/trigger_kit.h"
#include "platform/flock.h"

namespace game {

class QuaBay : public Component {
 public:
  Ref<BirdFlock> birds;
  float xuyxuy = 0;  // When a lingering hero scares them again.
  HeroPresence hero;

  void onTriggerEnter(Shape& other) override;
  void onTriggerStay(Shape& other) override;
  void onTriggerExit(Shape& other) override;
};

}  // namespace game
