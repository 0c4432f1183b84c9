// One of the two triggers of a walk-through gate: crossing the opening one opens the gate and arms
// the closing one, which shuts it again and re-arms the first.
#pragma once

#include "core/game.h"
#include "platform/animation.h"

namespace game {

class DoorAuto : public Component {
 public:
  enum class KieuTrigger { MoCua, DongCua };

  KieuTrigger Key = KieuTrigger::MoCua;
  Ref<Shape> ThisKeyCol, OtherKeyCol;
  Ref<Shape> GateCol;      // What blocks the way.
  float DelayAction = 0;   // From the crossing to the change of `GateCol`.
  Ref<AnimationMachine> anim;  // Triggers "Open" and "Close".

  void onTriggerEnter(Shape& other) override;

  void DoitNow();
  void Keu();
  void MoCua();
  void Im();
  void DongCua();
  void Am();
};

}  // namespace game
