// The hero's pickup trigger: gold, shields, lives, diamonds and scrolls that come into it are taken.
#pragma once

#include "level/trigger_kit.h"

namespace game {

class ZekriMovementScript;

class Bonus : public Component {
 public:
  Ref<ZekriMovementScript> mainScript;

  void onTriggerEnter(Shape& other) override;

 private:
  void credit(const std::string& forwarder, Object& pickup);
};

}  // namespace game
