// The "flow" scene's buttons, and the finish line that ends a level until it has an exit gate.
#pragma once

#include "core/game.h"
#include "platform/ui.h"

namespace game {

class MainEventsLog;

// Buttons that do what the hero, a gate, a boss or the menu would: die, finish, fill the purse, watch a
// video.
class FlowShowcase : public Component {
 public:
  Ref<MainEventsLog> hub;
  Ref<UiLabel> caption;

  void onStart() override;
  void Die();
  void GateFinish();
  void PortalFinish();
  void BossFinish();
  void AddDiamonds();
  void WatchVideo();

 private:
  // What the hero's own death does with the hub, for as long as he has none.
  Routine dieAndComeBack();
  void say(std::string text) { caption->text = std::move(text); }
};

// Ends the level when the hero walks in, as the exit gate will.
class FinishStandIn : public Component {
 public:
  bool used = false;

  void onTriggerEnter(Shape& other) override;
};

}  // namespace game
