// A barrier that opens for as long as the hero dashes through it.
#pragma once

#include "core/game.h"
#include "platform/physics.h"

namespace game {

class LonQua : public Component {
 public:
  Ref<Shape> coll;
  bool isLon = false;  // Open now.

  void onStart() override;
  void onFrame() override;
  void DashDown();
  void Close();
};

}  // namespace game
