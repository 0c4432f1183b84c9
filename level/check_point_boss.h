// The boss checkpoint: the first time the hero passes, the arena and the boss's health show.
#pragma once

#include "core/game.h"

namespace game {

class CheckPointBoss : public Component {
 public:
  Ref<Object> bossPlatform;  // The arena's floor or walls.
  Ref<Object> mauBoss;       // The boss's health display.
  bool action = false;

  void onStart() override { action = false; }
  void onTriggerEnter(Shape& other) override;
};

}  // namespace game
