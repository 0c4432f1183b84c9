// A bomb: it explodes once, its fuse after it appears, and knocks the hero down around the blast.
#pragma once

#include "core/game.h"

namespace game {

class Boom : public Component {
 public:
  float ExplorRadius = 0;
  float timeExplor = 0;  // The fuse.

  void onStart() override;
  void Explor();
};

}  // namespace game
