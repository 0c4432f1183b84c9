// A hanging start: it offers the action button, and withdraws it a moment after it is used.
#pragma once

#include "core/game.h"

namespace game {

class MainEventsLog;

class MocTreoStart : public Component {
 public:
  float Delay = 0;  // Not used.
  float delayBung = 0;  // From the action to the withdrawal of the button.
  Ref<Object> endPoint;  // Not used.
  Ref<MainEventsLog> mainEvent;
  bool activeed = false;

  void onStart() override;
  void onTriggerEnter(Shape& other) override;
  void onTriggerExit(Shape& other) override;

  void ActiveNow();
  void DoIt();
  void RemoveCollider() {}
};

}  // namespace game
