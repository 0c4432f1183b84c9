// One-time tutorial hints: a trigger that shows a guide popup the first time the hero walks in, the
// popup that closes when touched, and an animation event that marks the hub as pausing.
#pragma once

#include "core/game.h"

namespace game {

class MainEventsLog;

class HuongDan : public Component {
 public:
  void onStart() override;
  void onTriggerEnter(Shape& other) override;
  std::string problem() const;

  Ref<MainEventsLog> mainEvenLogScript;
  Ref<Object> guid;        // The popup, off until shown.
  std::string nameGuild;   // The saved flag of this hint; hints with the same name share it.
  int isActive = 0;        // The flag as read at the start.
};

// On the popup: a touch closes it.
class Guid : public Component {
 public:
  void OnPress_IE();

  Ref<MainEventsLog> mainEventLogScript;
  Ref<Object> guid;
};

class PauseAnim : public Component {
 public:
  void ps();

  Ref<MainEventsLog> mainEventLogScript;
};

}  // namespace game
