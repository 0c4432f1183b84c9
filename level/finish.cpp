// The exit surface's handlers: the first touch by the hero finishes the level.
#include "level/finish.h"

#include "core/main_events_log.h"
#include "level/gadget_kit.h"
#include "platform/describe.h"
#include "platform/physics.h"

namespace game {

COMPONENT(Finish) { STATE(mainEventLogScript, tg); }

namespace {

Ref<MainEventsLog> hubByTag() {
  const Ref<Object> hub = findByTag("MainEventLog");
  return hub ? hub->get<MainEventsLog>() : nullptr;
}

}  // namespace

void Finish::onStart() { mainEventLogScript = hubByTag(); }

void Finish::onContactBegin(const Contact& contact) {
  if (!isHero(contact.object()) || tg) return;
  tg = true;
  if (!mainEventLogScript) mainEventLogScript = hubByTag();
  mainEventLogScript->Finish(0);
}

}  // namespace game
