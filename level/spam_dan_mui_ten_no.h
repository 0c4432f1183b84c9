// An exploding arrow: an arrow whose hit lights a fuse; the blast knocks the hero down around it.
#pragma once

#include "core/game.h"

namespace game {

class SpamDanMuiTenNo : public Component {
 public:
  static constexpr float kLifetime = 8;
  static constexpr float kRingShorterBy = 2;  // Than the hub's contact radius.

  float speed = 0;
  Ref<Object> CenterPos;
  Layers layer;
  bool active = true;
  bool toe = false;
  float timeExplor = 0;       // The fuse, from the hit.
  float ExplorRadius = 2.5f;  // The blast.

  void onStart() override;
  void onFrame() override;
  void BienMat();
  Routine Dinh();
  void Explor();
};

}  // namespace game
