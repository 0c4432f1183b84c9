// The hub's hold on the hero, as the story asks for it.
#pragma once

#include "core/main_events_log.h"

namespace game {

// Both go by name to the hub's object, where its level flow answers them; false without a hub.
inline bool stopPlayer() {
  Ref<MainEventsLog> hub = MainEventsLog::Instance();
  if (hub) hub->object().send("StopPlayer");
  return static_cast<bool>(hub);
}

inline bool giveControlBack() {
  Ref<MainEventsLog> hub = MainEventsLog::Instance();
  if (hub) hub->object().send("GetControl");
  return static_cast<bool>(hub);
}

}  // namespace game
