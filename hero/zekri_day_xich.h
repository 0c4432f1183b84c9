// The chain the hero throws at a rope anchor: a hook head that flies from his hand, on a wavy line.
#pragma once

#include "core/game.h"
#include "platform/wavy_line.h"

namespace game {

class ZekriDayXich : public Component {
 public:
  void onFrame() override;

  void Active(Ref<Object> endTar);
  void Inactive();
  // The pull-back starts; an animation event of the hero's sprite calls it.
  void ThuDay() { bayDi = false; }

  bool actived = false;
  Ref<Object> startPos;  // The hand.
  Ref<Object> endPos;    // The hook head.
  Ref<WavyLine> soiDayXich;
  Vec3 endTarTG;         // Where the hook head flies.
  float speedMoc = 0.3f;  // The hook head's travel a frame.
  bool bayDi = true;     // Flying out; false while it is pulled back.

  std::string problem() const;
};

}  // namespace game
