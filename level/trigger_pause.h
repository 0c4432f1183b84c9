// A one-shot trigger volume that stops time, at once or a moment later, until a button lifts it.
#pragma once

#include "level/trigger_kit.h"

namespace game {

class TriggerPause : public Component {
 public:
  float delay = 0;        // 0: at once.
  bool deactive = false;  // The pause has been lifted.

  void onTriggerEnter(Shape& other) override;
  void PauseGame();
  void UnPauseGame();
};

}  // namespace game
