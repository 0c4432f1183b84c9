// A poison stream that spills to the side when something stands under it.
#pragma once

#include "core/game.h"

namespace game {

class CotPhunDoc : public Component {
 public:
  static constexpr float kReach = 2;  // Of the block test, straight up from `Trigger`.

  Ref<Object> DocRoi;   // The falling stream.
  Ref<Object> DocTran;  // The spill; optional.
  Ref<Object> Trigger;  // Where the block test starts.
  Layers layer;         // What can block.
  Vec2 dir;             // The test's direction: up.
  bool bichan = false;  // Blocked.

  void onStart() override;
  void onFrame() override;
};

}  // namespace game
