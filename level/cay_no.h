// A bulb that swells when the hero steps close and bursts into poison a moment later.
#pragma once

#include "core/game.h"
#include "platform/tween.h"

namespace game {

class CayNo : public Component {
 public:
  static constexpr float kArmedWobble = 5;  // How much faster it wobbles once armed.

  float activeTrapTime = 0;  // From arming to the burst.
  float trapDistance = 0;    // Arms it.
  float trapRadius = 0;      // Of the poison.

  bool isActiveExplode = false;  // Armed.
  Layers targetLayer;
  Ref<Tween> dotTween;  // The wobble.
  Ref<Object> player;

  void onStart() override;
  void onStep() override;

 private:
  bool heroWithin(float radius) const;
  Routine burst();
};

}  // namespace game
