// An ability checkpoint: the first time the hero passes, the perk roulette opens.
#pragma once

#include "core/game.h"
#include "platform/tween.h"

namespace game {

class CheckPointAbi : public Component {
 public:
  Ref<Tween> DotAnim;  // Played when it is used.
  bool action = false;

  void onStart() override { action = false; }
  void onTriggerEnter(Shape& other) override;
};

}  // namespace game
