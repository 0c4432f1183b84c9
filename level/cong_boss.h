// The arena gate. It opens for the hero; once the fight is on ("Active") it shuts again by itself
// after each opening, and its closing animation re-arms it.
#pragma once

#include "core/game.h"
#include "platform/animation.h"

namespace game {

class CongBoss : public Component {
 public:
  Ref<AnimationMachine> anim;  // Its own: triggers "Open" and "Close", the event "Closed".
  float TimeToClose = 0;       // How long it stays open once the fight is on.
  bool open = false;           // Opened and not re-armed yet.
  bool active = false;         // The fight has begun.

  void onStart() override;
  void onTriggerEnter(Shape& other) override;

  void Active();
  void Close() { anim->fire("Close"); }
  void Closed() { callAfter("TriggerOn", 2); }
  void TriggerOn() { open = false; }

  std::string problem() const;
};

}  // namespace game
