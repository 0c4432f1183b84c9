// A key lying in the level. Any key opens any lock.
#pragma once

#include "core/game.h"

namespace game {

class Key : public Component {
 public:
  bool active = false;  // Taken.

  void onStart() override { active = false; }
  void onTriggerEnter(Shape& other) override;
};

}  // namespace game
