// A poison seed: it bursts on any contact, or 5 s after it appears, poisoning the hero near it.
#pragma once

#include "core/game.h"

namespace game {

class HatCayDo : public Component {
 public:
  static constexpr float kFuse = 5;

  float ExplorRadius = 3;

  void onStart() override;
  void onContactBegin(const Contact& contact) override;
  void Explor();
};

}  // namespace game
