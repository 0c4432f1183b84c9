// The arena's wake trigger: the first time the hero walks in, its calls run (the boss wakes, the gate
// arms).
#pragma once

#include "core/game.h"
#include "platform/event_list.h"

namespace game {

class BossWakeTrigger : public Component {
 public:
  EventList onWake;  // Bound in the scene, for example to the boss's ActiveBossNow.
  bool woken = false;

  void onTriggerEnter(Shape& other) override;
};

}  // namespace game
