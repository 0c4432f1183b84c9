// Tutorial hints that are seen once per install.
#include "story/tutorial_hint.h"

#include "core/main_events_log.h"
#include "core/saved_keys.h"
#include "platform/describe.h"
#include "platform/physics.h"
#include "platform/store.h"

namespace game {

// Shows each named hint until it has been walked into, by a saved number: 1 for met, 2 for seen. A
// trigger that finds 2 at its start destroys itself; otherwise the player's entry opens the popup,
// marks the hub as pausing and saves 2. Touching the popup clears the pausing and destroys it.
COMPONENT(HuongDan) {
  REQUIRED(guid);
  FIELDS(mainEvenLogScript, nameGuild);
  STATE(isActive);
}

COMPONENT(Guid) {
  FIELDS(mainEventLogScript, guid);
  OPERATIONS(OnPress_IE);
}

COMPONENT(PauseAnim) {
  FIELDS(mainEventLogScript);
  OPERATIONS(ps);
}

namespace {

constexpr int kMet = 1, kSeen = 2;

void setPausing(const Ref<MainEventsLog>& hub, bool pausing) {
  if (hub) hub->pausing = pausing;
}

}  // namespace

std::string HuongDan::problem() const { return nameGuild.empty() ? R"("nameGuild" must name the hint's flag)" : ""; }

void HuongDan::onStart() {
  const saved::IntKey flag = saved::hintSeen(nameGuild);
  if (flag.exists()) {
    // An odd value such as 5 is only warned about: it is not 2, so the trigger stays and can still
    // show its hint.
    isActive = flag.read();
    if (isActive != kMet && isActive != kSeen)
      logWarning(whereabouts(), ": the saved \"", nameGuild, "\" holds ", isActive,
                 ", which is neither 1 nor 2; the hint is shown as not seen");
  } else {
    isActive = kMet;
    flag.write(kMet);
    store().save();
  }
  if (isActive == kSeen) object().destroy();
}

void HuongDan::onTriggerEnter(Shape& other) {
  // A second shape of the player entering while the trigger is being destroyed is ignored.
  if (other.object().tag() != "Player" || object().beingDestroyed()) return;
  guid->setActive(true);
  setPausing(mainEvenLogScript, true);
  // Kept with the store's next save, as every other change of the level.
  saved::hintSeen(nameGuild).write(kSeen);
  object().destroy();
}

void Guid::OnPress_IE() {
  setPausing(mainEventLogScript, false);
  if (guid) guid->destroy();
}

void PauseAnim::ps() { setPausing(mainEventLogScript, true); }

}  // namespace game
