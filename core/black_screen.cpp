// The black screen relay.
#include "core/black_screen.h"

#include "core/main_events_log.h"
#include "platform/describe.h"

namespace game {

// Passes both fade events straight on to the hub, the second with its number unchanged, and keeps
// no state.
COMPONENT(BlackScreen) { OPERATIONS(okmen, okmenlv1); }

void BlackScreen::okmen() { MainEventsLog::Instance()->FadeInDone(); }

void BlackScreen::okmenlv1(int i) { MainEventsLog::Instance()->FadeInDonelv1(i); }

}  // namespace game
