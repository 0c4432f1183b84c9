// The row of scroll stars on the HUD of a running level.
#pragma once

#include "core/game.h"

namespace game {

class StarUI : public Component {
 public:
  void onStart() override;

  // Shows star 1, 2 or 3 with its companion; any other number does nothing.
  void ShowStar(int star);

  Ref<Object> s1, s2, s3;
  Ref<Object> s1a, s2a, s3a;
};

}  // namespace game
