// An arrow: it flies straight, kills the hero unless he is shielded, and sticks in what it meets.
#pragma once

#include "core/game.h"

namespace game {

class SpamDanMuiTen : public Component {
 public:
  static constexpr float kLifetime = 8;
  static constexpr float kGoneAfterHit = 5;

  float speed = 0;
  Ref<Object> CenterPos;  // Near the tip: where the sticking test starts.
  Layers layer;
  bool active = true;
  bool toe = false;  // It has sparked off the hero's shield.

  void onStart() override;
  void onFrame() override;
  void BienMat();
  Routine Dinh();
};

}  // namespace game
