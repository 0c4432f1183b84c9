// The hub's hold on the hero, as the story asks for it.
#pragma once

#include "core/main_events_log.h"

namespace game {

// Both act only when the level has a hub; false without one.
inline bool stopPlayer() {
  Ref<MainEventsLog> hub = MainEventsLog::Instance();
  if (hub) hub->StopPlayer();
  return static_cast<bool>(hub);
}

inline bool giveControlBack() {
  Ref<MainEventsLog> hub = MainEventsLog::Instance();
  if (hub) hub->GetControl();
  return static_cast<bool>(hub);
}

}  // namespace game
